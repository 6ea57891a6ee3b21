/*
 * Runs the service against a fake server in the same process and judges it by the requests the
 * server logged, the stored secrets and the current session. The first fixture covers start,
 * refresh, rejected sessions and failures; the second adds social linking on top of it. Tasks need
 * the main thread to make progress, so the tests wait through Await or RunUntil.
 */
#include "services/gameserver/nakama_service.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "game_server_fake.h"
#include "services/gameserver/game_server_test_fixture.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"

namespace {

using fakes::FakeGameServer;
using nlohmann::json;

// The session service against the loopback game server.
class NakamaSessionTest : public GameServerTest {
protected:
  static void Start(const FakeGameServer& fake) { StartService(fake); }

  static int CountOf(const FakeGameServer& fake, const std::string& path) {
    int count = 0;
    for (const auto& request : fake.Requests()) count += request.path == path;
    return count;
  }

  // Gives true on success, so false in a test means that the request fell back to bool's default.
  // The counter is held by pointer and must outlive the request; it counts each run, retries
  // included.
  static NakamaService::Request<bool> WriteScore(int* runs = nullptr) {
    return [runs](const NakamaSession& session) {
      if (runs) ++*runs;
      return engine::Then(NakamaService::Client()->WriteLeaderboardRecord(session, "board", 7, 0, "{}"),
                          [](const json&) { return true; });
    };
  }

  static constexpr const char* Login = "/v2/account/authenticate/custom";
  static constexpr const char* Refresh = "/v2/account/session/refresh";
  FakeGameServer fake{json{{"serverKey", ""}}};
};

TEST_F(NakamaSessionTest, AFirstStartMakesTheGuestAccountAndARestartReusesItsTokens) {
  bool calledBack = false;
  NakamaService::CallWhenInitialised([&] { calledBack = true; });
  Start(fake);
  EXPECT_TRUE(calledBack);
  EXPECT_TRUE(NakamaService::HasValidSession());
  EXPECT_EQ(fake.Requests().at(0).query, "create=true");
  auto& secrets = Persistence::Secrets();
  EXPECT_TRUE(secrets.Get(NakamaService::AnonUserKey));
  EXPECT_EQ(secrets.Get(NakamaService::AuthTokenKey), NakamaService::CurrentSession()->AuthToken());
  EXPECT_FALSE(engine::StoredSettings::HasKey(NakamaService::AuthTokenKey)) << "tokens stay out of the settings";

  // Acts out a restart: the memory is cleared while the secure store keeps the tokens. The log is
  // cleared too, so the count below covers the second start alone.
  NakamaService::ResetForTests();
  fake.ClearLog();
  Start(fake);
  EXPECT_TRUE(NakamaService::HasValidSession());
  EXPECT_EQ(CountOf(fake, Login), 0) << "stored tokens need no login";
}

TEST_F(NakamaSessionTest, ASecondInitBuildsANewClientAndRunsTheStepsAgain) {
  Start(fake);
  const std::string guest = *Persistence::Secrets().Get(NakamaService::AnonUserKey);
  FakeGameServer& later = Serve(json{{"accounts", json::array({{{"userId", "u2"}, {"customId", guest}}})}});
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
  // The auth token ended ten seconds ago and the refresh token has an hour left, so the service
  // must refresh and can neither use the session as it is nor log in.
  Persistence::Secrets().Set(NakamaService::AuthTokenKey, FakeGameServer::MakeToken("u2", "player", now - 10));
  Persistence::Secrets().Set(NakamaService::RefreshTokenKey, FakeGameServer::MakeToken("u2", "player", now + 3600));

  setenv("TRESMONTE_GAME_SERVER_URL", later.BaseUrl().c_str(), 1);
  NakamaService::Init();
  EXPECT_EQ(NakamaService::Client()->Settings().port, later.Port());
  // The server logs the request before the client has handled the answer, so the count alone would
  // end the wait too early.
  RunUntil([&] { return CountOf(later, Refresh) == 1 && NakamaService::HasValidSession(); });
  EXPECT_EQ(NakamaService::CurrentSession()->UserId(), "u2") << "the stored tokens were read again";
  EXPECT_TRUE(later.Faults().empty()) << later.Faults().front();

  // A second Init does not take back the initialised state, so the callback runs at once.
  bool atOnce = false;
  NakamaService::CallWhenInitialised([&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
  EXPECT_TRUE(NakamaService::InitialisationTask().Result());
}

TEST_F(NakamaSessionTest, ThreeRequestsOnAnExpiredTokenShareOneRefresh) {
  Start(fake);
  // Two hours on, the auth token has expired but the refresh token has not, which leads to a
  // refresh rather than a login.
  engine::Clock::SetFixed(engine::Clock::UtcNow() + std::chrono::hours(2));
  // All three are started before the first wait, so they meet the same running attempt.
  const auto a = NakamaService::MakeSafeNakamaRequest(WriteScore());
  const auto b = NakamaService::MakeSafeNakamaRequest(WriteScore());
  const auto c = NakamaService::MakeSafeNakamaRequest(WriteScore());
  EXPECT_TRUE(Await(a));
  EXPECT_TRUE(Await(b));
  EXPECT_TRUE(Await(c));
  EXPECT_EQ(CountOf(fake, Refresh), 1);
}

TEST_F(NakamaSessionTest, ARejectedSessionIsReplacedOnceAndKeepsThePlayersAccount) {
  Start(fake);
  // Player id and guest id are now the same, so the login after the 401 must come back to the same
  // user.
  Persistence::Secrets().Set(NakamaService::UserKey, *Persistence::Secrets().Get(NakamaService::AnonUserKey));
  const std::string user = NakamaService::CurrentSession()->UserId();
  // The fault hits one request: the first write is rejected, the session is replaced and the
  // second write succeeds, which makes two runs.
  fake.AddFault({"POST", "/v2/leaderboard/board", 401, {}, 1});
  int runs = 0;
  EXPECT_TRUE(Await(NakamaService::MakeSafeNakamaRequest(WriteScore(&runs))));
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(Persistence::Secrets().Get(NakamaService::UserKey)) << "a 401 drops the tokens only";
  EXPECT_EQ(NakamaService::CurrentSession()->UserId(), user);

  // Now the retry is rejected as well. It runs with retrying switched off, so it ends with the
  // default instead of a third run.
  fake.AddFault({"POST", "/v2/leaderboard/board", 401, {}, 2});
  engine::LogCapture log;
  runs = 0;
  EXPECT_FALSE(Await(NakamaService::MakeSafeNakamaRequest(WriteScore(&runs))));
  EXPECT_EQ(runs, 2) << "run at most twice";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[NakamaService]")) << "a second 401 is silent";
}

TEST_F(NakamaSessionTest, AnUnknownPlayerIdFallsBackToTheGuestId) {
  Persistence::Secrets().Set(NakamaService::UserKey, "gone-account");
  // One start makes both logins: the 404 deletes the player id, and the recovery step of the same
  // attempt finds no guest id and creates one.
  Start(fake);
  EXPECT_FALSE(Persistence::Secrets().Get(NakamaService::UserKey));
  EXPECT_TRUE(NakamaService::HasValidSession());
  const auto requests = fake.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].body, R"({"id":"gone-account"})");
  EXPECT_EQ(requests[0].status, 404);
  EXPECT_EQ(requests[1].query, "create=true");
}

TEST_F(NakamaSessionTest, FailuresGiveTheDefaultWithOneLogLine) {
  Start(fake);
  engine::LogCapture log;
  // The parser throws while the request is being built, before there is a task; that counts as a
  // failed request as well and gives 0.
  const auto broken = NakamaService::MakeSafeNakamaRequest<int>(
      [](const NakamaSession&) -> engine::Task<int> { return engine::Task<int>::FromResult(json::parse("{").get<int>()); });
  EXPECT_EQ(Await(broken), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[NakamaService] Error deserializing request: "));

  NakamaService::ResetForTests();
  Persistence::ResetForTests();
  // Nothing is expected to listen at this origin, so each login fails. The stored secrets were
  // cleared above, so no restored session can step in.
  setenv("TRESMONTE_GAME_SERVER_URL", "http://127.0.0.1:1", 1);
  NakamaService::Init();
  int runs = 0;
  // Made before the initialisation has ended, so it waits for that and then makes an attempt of
  // its own. That fails before the request function is called.
  EXPECT_FALSE(Await(NakamaService::MakeSafeNakamaRequest(WriteScore(&runs))));
  EXPECT_EQ(runs, 0) << "no session, no request";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[NakamaService] Error making request: Unable to get valid session"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[NakamaService] Unable to get valid nakama session"));
}

}  // namespace

namespace {

class NakamaSocialTest : public NakamaSessionTest {
protected:
  static bool Link(NakamaService::SocialIdentity identity, bool initial) {
    std::optional<bool> outcome;
    // The callback writes to a local variable, so this helper must not return before it has run.
    NakamaService::LinkSocial(std::move(identity), initial, [&](bool ok) { outcome = ok; });
    RunUntil([&] { return outcome.has_value(); });
    return *outcome;
  }
  static constexpr int kFacebook = 3;
};

TEST_F(NakamaSocialTest, AFirstFacebookSignInLinksTheGuestAccountAndMakesItThePlayers) {
  Start(fake);
  const std::string guest = *Persistence::Secrets().Get(NakamaService::AnonUserKey);
  EXPECT_TRUE(Link({kFacebook, "fb-new"}, true));
  EXPECT_EQ(Persistence::Secrets().Get(NakamaService::UserKey), guest);
  EXPECT_FALSE(Persistence::Secrets().Get(NakamaService::AnonUserKey));
  // The link is the last request, so no login to another account followed it.
  EXPECT_EQ(fake.Requests().back().query, "sync=true");
}

TEST_F(NakamaSocialTest, AnIdentityOfAnotherAccountSwitchesOnlyAtTheFirstSignIn) {
  // This server already knows the identity as another user's, so linking it to the guest gives a
  // 409.
  FakeGameServer server(json{{"serverKey", ""},
                             {"accounts", json::array({{{"userId", "fb-owner"}, {"facebookToken", "fb-taken"}}})}});
  Start(server);
  const std::string guest = *Persistence::Secrets().Get(NakamaService::AnonUserKey);
  engine::LogCapture log;
  EXPECT_FALSE(Link({kFacebook, "fb-taken"}, false)) << "a 409 outside the first sign-in is a failure";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[NakamaService] Error linking to social "));
  EXPECT_NE(NakamaService::CurrentSession()->UserId(), "fb-owner");

  // The same 409 now leads to a login as the owner. That account has no custom id, so a new one is
  // made, linked and stored as the player's.
  EXPECT_TRUE(Link({kFacebook, "fb-taken"}, true));
  EXPECT_EQ(NakamaService::CurrentSession()->UserId(), "fb-owner");
  const auto player = Persistence::Secrets().Get(NakamaService::UserKey);
  ASSERT_TRUE(player);
  EXPECT_NE(*player, guest) << "the other account got a custom id of its own";
  EXPECT_EQ(Persistence::Secrets().Get(NakamaService::AnonUserKey), guest) << "kept for after sign-out";
  const json owner = server.State()["accounts"][0];
  EXPECT_EQ(owner["customId"], *player);
  // The server is local to this test and is gone before TearDown runs, so the client has to be
  // destroyed first.
  NakamaService::ResetForTests();
}

TEST_F(NakamaSocialTest, WithoutASessionNothingIsSent) {
  // The service was never started, so there is no session, and the link ends before a routine or a
  // request begins.
  EXPECT_FALSE(Link({kFacebook, "fb-new"}, true));
  EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
