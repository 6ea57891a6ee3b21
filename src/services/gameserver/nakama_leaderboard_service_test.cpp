/*
 * Checks the leaderboard service end to end against a fake game server: what a submission stores,
 * how pages are read back, and when no request may be sent. Each test seeds boards through Start,
 * then reads through the callback form, pumping until the answer arrives. Local time is moved
 * through engine::Clock, and the current contest is set through ContestController, since the
 * service takes both from there.
 */
#include "services/gameserver/nakama_leaderboard_service.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "game_server_fake.h"
#include "lobby/leaderboard_display.h"
#include "poker/core/paytable.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/game_server_test_fixture.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"

namespace {

using fakes::FakeGameServer;
using nlohmann::json;
using RoyalFlushPage = std::optional<LeaderboardResponse<RoyalFlushLeaderboardUserData>>;

class NakamaLeaderboardServiceTest : public GameServerTest {
protected:
  FakeGameServer& Start(const json& scenario) {
    FakeGameServer& fake = Serve(scenario);
    StartService(fake);
    return fake;
  }

  // The outer optional says the callback ran, the inner one whether a page came with it. That is
  // why the tests check page && *page before they look at entries.
  static std::optional<RoyalFlushPage> Read(Data::Leaderboards board) {
    std::optional<RoyalFlushPage> answer;
    NakamaLeaderboardService::GetLeaderboard<RoyalFlushLeaderboardUserData>(
        board, [&](RoyalFlushPage page) { answer = std::move(page); });
    RunUntil([&] { return answer.has_value(); });
    return answer;
  }

  // A stored record as the server keeps it, with score, subscore and metadata all as text. No rank
  // is given here, although the reader requires one, so it has to come from the fake server's
  // reply.
  static json BoardRecord(const std::string& owner, const std::string& score, const std::string& metadata,
                          const std::string& updated = "2026-12-28T10:00:00Z") {
    return {{"owner_id", owner}, {"score", score}, {"subscore", "1"}, {"metadata", metadata}, {"update_time", updated}};
  }
};

TEST_F(NakamaLeaderboardServiceTest, ARoyalFlushIsWrittenAtItsTimeAndReadBack) {
  FakeGameServer& fake = Start(json{{"serverKey", ""}});
  // Read before submitting and compared below tick for tick, which holds only if the clock gives
  // the submission the same instant.
  const auto wonAt = engine::Clock::UtcNow();
  const auto written = NakamaLeaderboardService::SubmitRoyalFlush(4000, Game::SinglePlay, Paytable::JacksBetter);
  RunUntil([&] { return written.IsCompleted(); });
  EXPECT_TRUE(written.Result());

  const json board = fake.State()["leaderboards"][NakamaLeaderboardService::RoyalFlushBoard];
  ASSERT_EQ(board.size(), 1u);
  // The stored score is the time of the win, and the 4000 won appears just in the metadata, as
  // text.
  EXPECT_EQ(board[0]["score"], std::to_string(engine::DateTime::FromSystemTime(wonAt).Ticks()));
  EXPECT_EQ(board[0]["subscore"], "1");
  EXPECT_EQ(json::parse(board[0]["metadata"].get<std::string>()),
            (json{{"displayName", "Guest"}, {"royalFlushScore", "$4,000.00"}, {"familyType", "JacksBetter"},
                  {"game", "SinglePlay"}}))
      << "no picture, no avatarData member";

  const auto page = Read(Data::Leaderboards::RoyalFlush);
  ASSERT_TRUE(page && *page);
  ASSERT_EQ((*page)->Entries.size(), 1u);
  const auto& entry = (*page)->Entries[0];
  EXPECT_EQ(entry.Rank, 1);
  EXPECT_EQ(entry.Metadata.royalFlushScore, "$4,000.00");
  EXPECT_EQ(entry.Metadata.familyType, Paytable::JacksBetter);
  // The whole query is the default limit; without a cursor no cursor parameter is sent.
  EXPECT_EQ(fake.Requests().back().query, "limit=20");
}

// The first board is seeded with 20 before 30 and comes back with 30 first, so entries follow the
// server's reply, not the seeding. The second board holds one record whose metadata is not JSON.
TEST_F(NakamaLeaderboardServiceTest, PagesReadInTheServersOrderAndOneBadRecordSpoilsThePage) {
  const std::string metadata = R"({"displayName":"Ann","royalFlushScore":"$1.00","familyType":"Bonus","game":"SinglePlay"})";
  Start(json{{"serverKey", ""},
                           {"leaderboards",
                            {{NakamaLeaderboardService::RoyalFlushBoard,
                              json::array({BoardRecord("a", "20", metadata), BoardRecord("b", "30", metadata)})},
                             {NakamaLeaderboardService::PastWinnersBoard,
                              json::array({BoardRecord("c", "5", "{not json")})}}}});
  const auto page = Read(Data::Leaderboards::RoyalFlush);
  ASSERT_TRUE(page && *page);
  ASSERT_EQ((*page)->Entries.size(), 2u);
  EXPECT_EQ((*page)->Entries[0].record["owner_id"], "b");
  EXPECT_EQ((*page)->Entries[1].Score, 20);
  EXPECT_EQ((*page)->Entries[1].Metadata.familyType, Paytable::Bonus);

  engine::LogCapture log;
  const auto spoiled = Read(Data::Leaderboards::ContestPastWinners);
  // The callback did run, but with none: one unreadable record costs the page, and the wrapper
  // logs the reason.
  ASSERT_TRUE(spoiled);
  EXPECT_FALSE(*spoiled);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[NakamaService] Error deserializing request: "));
}

// A record's update time is held as the device's local time, so a row's date is the local date:
// the records a minute either side of local midnight at +14:00 and at -11:00.
TEST_F(NakamaLeaderboardServiceTest, ARecordsDateIsTheLocalDateInEveryZone) {
  const std::string metadata = R"({"displayName":"Ann","royalFlushScore":"$1.00","familyType":"Bonus","game":"SinglePlay"})";
  Start(json{{"serverKey", ""},
             {"leaderboards",
              {{NakamaLeaderboardService::RoyalFlushBoard,
                json::array({BoardRecord("a", "40", metadata, "2026-12-28T09:59:00Z"),
                             BoardRecord("b", "30", metadata, "2026-12-28T10:00:00Z"),
                             BoardRecord("c", "20", metadata, "2026-12-28T10:59:00Z"),
                             BoardRecord("d", "10", metadata, "2026-12-28T11:00:00Z")})}}}});
  // At +14:00, 09:59 UTC is 23:59 on the 28th and 10:00 is midnight on the 29th, so a and b
  // differ. At -11:00, 10:59 UTC is 23:59 on the 27th and 11:00 is midnight on the 28th, so c and
  // d differ.
  const std::pair<std::chrono::hours, std::map<std::string, std::string>> zones[] = {
      {std::chrono::hours{14}, {{"a", "12/28/2026"}, {"b", "12/29/2026"}, {"c", "12/29/2026"}, {"d", "12/29/2026"}}},
      {std::chrono::hours{-11}, {{"a", "12/27/2026"}, {"b", "12/27/2026"}, {"c", "12/27/2026"}, {"d", "12/28/2026"}}},
  };
  for (const auto& [offset, dates] : zones) {
    // Set before the read, because the conversion to local time happens while the page is parsed.
    // The page is therefore read again for each zone.
    engine::Clock::SetLocalOffset(offset);
    const auto page = Read(Data::Leaderboards::RoyalFlush);
    ASSERT_TRUE(page && *page);
    ASSERT_EQ((*page)->Entries.size(), 4u);
    for (const auto& entry : (*page)->Entries) {
      // Dates are looked up by owner, so the check does not depend on the order of entries.
      const std::string owner = entry.record["owner_id"];
      EXPECT_EQ(UI::LeaderboardCellBase::ShortDate(entry.time), dates.at(owner)) << owner << " at " << offset.count() << " h";
    }
  }
}

TEST_F(NakamaLeaderboardServiceTest, TheCurrentContestsBoardNeedsContestData) {
  FakeGameServer& fake = Start(json{{"serverKey", ""}});
  // Drops the requests made while starting up, so the empty log below shows that the read itself
  // sent nothing.
  fake.ClearLog();
  const auto none = Read(Data::Leaderboards::CurrentContest);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
  EXPECT_TRUE(fake.Requests().empty());

  ContestData contest;
  // The slash in the id tests the path: sent as it is, it would split the id into two segments.
  contest.id = "weekly/5";
  ContestController::SetContestData(contest);
  EXPECT_EQ(NakamaLeaderboardService::GetLeaderboardKey(Data::Leaderboards::CurrentContest), "weekly/5");
  const auto empty = Read(Data::Leaderboards::CurrentContest);
  // This board was never seeded, yet the result is a page without entries, not none as in the case
  // with no contest.
  ASSERT_TRUE(empty && *empty);
  EXPECT_EQ(fake.Requests().back().path, "/v2/leaderboard/weekly/5") << "one segment, decoded by the server";
  EXPECT_TRUE(fake.Faults().empty());
  // 3 is one past the last board, and called directly the function throws, with no request wrapper
  // around it to catch that.
  EXPECT_THROW(NakamaLeaderboardService::GetLeaderboardKey(static_cast<Data::Leaderboards>(3)), std::out_of_range);
}

}  // namespace
