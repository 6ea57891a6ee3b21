/*
 * Runs the contest service against a fake game server whose replies come from a JSON scenario, and
 * checks both what the callbacks receive and what requests reached the server. A test seeds
 * tournaments, RPC replies or leaderboards, signs in through Start, makes a call and pumps with
 * RunUntil until its callback has stored an answer. Answers sit in a nested optional: the outer
 * level says the callback ran, the inner one whether it carried data. Start has to come first,
 * since it serves the scenario and waits for the service to be ready.
 */
#include "services/gameserver/nakama_contest_service.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "game_server_fake.h"
#include "services/gameserver/game_server_test_fixture.h"
#include "services/gameserver/nakama_service.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"

namespace {

using fakes::FakeGameServer;
using nlohmann::json;

// Metadata of a contest the service accepts, used as the baseline that other tests alter one field
// at a time. Its end in 2039 lies beyond the 2038 date that one test sets the clock to.
json Weekly() {
  return {{"id", "weekly"},           {"numHands", 1},   {"contestHands", 20}, {"numEntriesPerDay", 3},
          {"contestEntryPrice", 500}, {"game", 0},       {"familyType", 0},    {"prizes", json::array({{{"limit", 1}, {"coins", 5000}}})},
          {"startTime", "2026-12-28T00:00:00Z"}, {"endTime", "2039-01-04T00:00:00Z"}};
}

// Wraps contest metadata as a tournament record, with the metadata dumped to text because the
// record carries it as a string. When the metadata has no id the tournament still gets "t", so a
// missing id is missing from the metadata alone.
json Tournament(const json& metadata) {
  return {{"id", metadata.value("id", std::string("t"))}, {"category", 5}, {"metadata", metadata.dump()}};
}

// One prize as JSON text, so that several can be joined inside brackets to form an array reply.
std::string Award(int rank) {
  return json{{"rank", rank}, {"win", 5000}, {"score", 900}, {"contest", Weekly()}}.dump();
}

class NakamaContestServiceTest : public GameServerTest {
protected:
  // Serves the scenario and returns once the service has reported ready. It can be called again
  // within a test, after NakamaService::ResetForTests, to bring up another scenario for the same
  // service object.
  FakeGameServer& Start(json scenario) {
    FakeGameServer& fake = Serve(std::move(scenario));
    StartService(fake);
    bool ready = false;
    service.Initialise([&] { ready = true; });
    RunUntil([&] { return ready; });
    return fake;
  }

  // Turns the callback into a return value. An empty result means the service answered with no
  // contest, not that it is still waiting, because RunUntil ends only when the outer optional is
  // filled.
  std::optional<ContestData> CurrentContest() {
    std::optional<std::optional<ContestData>> answer;
    service.GetCurrentContest([&](std::optional<ContestData> contest) { answer = std::move(contest); });
    RunUntil([&] { return answer.has_value(); });
    return *answer;
  }

  NakamaContestService service;
};

TEST_F(NakamaContestServiceTest, TheCurrentContestIsTheFirstCategoryFiveTournamentsMetadata) {
  FakeGameServer& fake = Start({{"tournaments", json::array({Tournament(Weekly())})}});
  const auto contest = CurrentContest();
  ASSERT_TRUE(contest);
  EXPECT_EQ(contest->id, "weekly");
  EXPECT_EQ(contest->contestHands, 20);
  const std::string query = fake.Requests().back().query;
  EXPECT_NE(query.find("category_start=5&category_end=5&start_time="), std::string::npos) << query;
  const auto endAt = query.find("end_time=");
  // The 9 skips the characters of "end_time=", and stoll stops at the first character that is not
  // a digit.
  const std::int64_t end = std::stoll(query.substr(endAt + 9));
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
  // The search window reaches seven days ahead, 604800 seconds from the current time.
  EXPECT_EQ(end - now, 7 * 24 * 3600);
}

TEST_F(NakamaContestServiceTest, DatesPast2038StillFindTheContest) {
  FakeGameServer& fake = Start({{"tournaments", json::array({Tournament(Weekly())})}});
  // The first of June 2038 is past 2147483647, the last second a signed 32-bit count can hold,
  // which falls in January 2038.
  engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2038} / 6 / 1});
  ASSERT_TRUE(CurrentContest());
  const std::string query = fake.Requests().back().query;
  // Seven days after the fixed date is 2159568000, which starts with 2. So does the saturated
  // value, which is why the next check rules that one out by its full digits.
  EXPECT_NE(query.find("end_time=2" ), std::string::npos) << "64-bit seconds, not a saturated 2147483647: " << query;
  EXPECT_EQ(query.find("2147483647"), std::string::npos) << query;
}

TEST_F(NakamaContestServiceTest, UnplayableTournamentsAreRefused) {
  // Copies the weekly metadata with one field replaced, or removed when the value is null, so a
  // refusal can be put down to that single field.
  const auto with = [](const char* key, json value) {
    json metadata = Weekly();
    if (value.is_null()) {
      metadata.erase(key);
    } else {
      metadata[key] = value;
    }
    return metadata;
  };
  const std::vector<json> refused{with("id", nullptr),        with("contestHands", 0), with("numEntriesPerDay", -1),
                                  with("contestEntryPrice", -5), with("familyType", 25), with("game", 999),
                                  with("prizes", json::array({{{"limit", 1}, {"coins", -100}}}))};
  for (const json& metadata : refused) {
    NakamaService::ResetForTests();
    Start({{"tournaments", json::array({Tournament(metadata)})}});
    // Created after Start, once per record, so the error found below comes from this read and not
    // from sign-in or an earlier record.
    engine::LogCapture log;
    EXPECT_FALSE(CurrentContest()) << metadata.dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[NakamaContestService] refused the tournament")) << metadata.dump();
  }
  NakamaService::ResetForTests();
  // A missing end date does not make a contest unplayable, unlike a missing id.
  Start({{"tournaments", json::array({Tournament(with("endTime", nullptr))})}});
  const auto open = CurrentContest();
  ASSERT_TRUE(open);
  EXPECT_EQ(open->endTime.Ticks(), 0) << "no end reads as the zero date";
}

TEST_F(NakamaContestServiceTest, SubmissionSendsItsPayloadAsAStringAndListsTheStanding) {
  const json reply{{"score", 900}, {"rank", 2}, {"username", "Ann"}, {"leaderboard", json::array()}};
  FakeGameServer& fake = Start({{"tournaments", json::array({Tournament(Weekly())})},
                                {"rpcs", {{NakamaContestService::SubmitScoreRpcKey, reply.dump()}}}});
  ContestAddScoreRequest request{900, "weekly", "Ann", {2, "pic\"quoted"}};
  // Compares the exact text, so member order counts too. The quote inside the picture data shows
  // that player data is escaped.
  EXPECT_EQ(NakamaContestService::SubmitPayload(request),
            R"({"score":900,"id":"weekly","username":"Ann","metadata":{"displayName":"Ann","avatarData":{"PictureType":2,"Data":"pic\"quoted"}}})");
  std::optional<std::optional<ContestSubmitScoreResponse>> answer;
  service.SubmitScore(request, [&](std::optional<ContestSubmitScoreResponse> response) { answer = std::move(response); });
  RunUntil([&] { return answer.has_value(); });
  ASSERT_TRUE(*answer);
  EXPECT_EQ((*answer)->rank, 2);
  const auto requests = fake.Requests();
  // The body is the payload encoded a second time, as a JSON string, so its inner quotes are
  // escaped. It is the last request but one because the service then lists the tournament's
  // records to get the standing.
  EXPECT_EQ(requests[requests.size() - 2].body, json(NakamaContestService::SubmitPayload(request)).dump());
  EXPECT_EQ(requests.back().path, "/v2/tournament/weekly");
  EXPECT_TRUE(fake.Faults().empty()) << fake.Faults().front();
}

TEST_F(NakamaContestServiceTest, AwardsGiveTheFirstPrizeAndScoresReadAsNumbers) {
  // Two awards of rank 1 and rank 7 are offered, and the check below expects the first in the
  // array. The seeded score is 2 to the power 32, which would become 0 if cut to 32 bits.
  Start({{"rpcs",
          {{NakamaContestService::CheckContestAwardRpcKey, "[" + Award(1) + "," + Award(7) + "]"},
           {NakamaContestService::ClaimContestPrizeRpcKey, Award(1)}}},
         {"leaderboards", {{"weekly", json::array({{{"owner_id", "user-1"}, {"score", "4294967296"}, {"update_time", "2026-12-28T10:00:00Z"}}})}}}});
  std::optional<std::optional<ContestAwardedPrizeData>> award;
  service.CheckForContestAward([&](std::optional<ContestAwardedPrizeData> prize) { award = std::move(prize); });
  RunUntil([&] { return award.has_value(); });
  ASSERT_TRUE(*award);
  EXPECT_EQ((*award)->rank, 1);

  std::optional<std::optional<ContestAwardedPrizeData>> claimed;
  // The first star opens the outer optional, the second the prize itself.
  service.ClaimContestReward(**award, [&](std::optional<ContestAwardedPrizeData> prize) { claimed = std::move(prize); });
  RunUntil([&] { return claimed.has_value(); });
  EXPECT_TRUE(*claimed);

  std::optional<std::int32_t> score;
  service.GetScore("weekly", [&](std::int32_t value) { score = value; });
  RunUntil([&] { return score.has_value(); });
  EXPECT_EQ(*score, INT32_MAX) << "a score past 32 bits is clamped, neither wrapped nor lost";
  // Without the reset the old value would end the next RunUntil at once, and the check would read
  // the weekly score.
  score.reset();
  // No board is seeded under this id, and a score that is not there reads as 0.
  service.GetScore("monthly", [&](std::int32_t value) { score = value; });
  RunUntil([&] { return score.has_value(); });
  EXPECT_EQ(*score, 0);
}

TEST_F(NakamaContestServiceTest, AGuestCannotPlayAndOneHandlerServesEachSignInChange) {
  Start({});
  // A second Initialise on top of the one in Start, with an empty callback, which must be
  // accepted. Had it added another handler, the two raises below would count four changes instead
  // of two.
  service.Initialise({});
  int raised = 0;
  auto counting = service.OnCanPlayChanged.Subscribe([&](bool) { ++raised; });
  EXPECT_TRUE(service.IsAvailable());
  EXPECT_FALSE(service.CanPlay()) << "available, but not signed in with Facebook";
  FederatedUserSystem::OnLoginStateChange().Raise();
  FederatedUserSystem::OnLoginStateChange().Raise();
  EXPECT_EQ(raised, 2);
}

}  // namespace
