/*
 * Runs the client against a fake HTTP server on the local machine and checks both what the tasks
 * return and what went over the wire. Frames are stepped by hand, so a call makes progress only
 * while Await or an explicit Step runs. The fake keeps its requests in order of arrival; where a
 * test logs in first, that login is request 0 and the calls under test follow it. It also lists
 * the requests it found wrong, and tests expect that list to be empty unless they provoke it.
 */
#include "services/gameserver/nakama_client.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base64.h"
#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "game_server_fake.h"
#include "services/web/web_transport.h"

namespace {

using fakes::FakeGameServer;
using nlohmann::json;

class NakamaClientTest : public engine::EngineTest {
protected:
  // A test may have fixed the clock, which is shared, so it is put back before the next test reads
  // it.
  void TearDown() override {
    engine::Clock::Reset();
    engine::EngineTest::TearDown();
  }

  // Filled by position: scheme, host, port, server key and a timeout of 10 seconds.
  NakamaClientSettings SettingsFor(const FakeGameServer& fake) {
    return {"http", "127.0.0.1", fake.Port(), fake.ServerKey(), 10};
  }

  // Steps frames until the task ends, for at most about ten seconds of real time.
  template <typename T>
  static engine::Task<T> Await(engine::Task<T> task) {
    // The pause gives the server real time to answer; without it ten thousand frames could pass
    // before a reply arrived.
    for (int i = 0; i < 10'000 && !task.IsCompleted(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // An ASSERT would not compile here, since it returns void from a function that has to return
    // the task.
    EXPECT_TRUE(task.IsCompleted());
    return task;
  }

  // Gives -1 for an error of another type, which keeps it apart from 0, the status for no answer.
  // The error must not be null, as rethrowing a null pointer is undefined.
  static long StatusOf(const std::exception_ptr& error) {
    try {
      std::rethrow_exception(error);
    } catch (const NakamaApiError& failure) {
      return failure.Status();
    } catch (...) {
      return -1;
    }
  }

  // Passes create as true, so the first login with an id makes the account and a later one finds
  // it.
  NakamaSession Login(NakamaClient& client, const std::string& id = "device-guid") {
    return Await(client.AuthenticateCustom(id, true)).Result();
  }
};

TEST_F(NakamaClientTest, CustomLoginCreatesOnceThenFindsTheAccount) {
  FakeGameServer fake;
  NakamaClient client(SettingsFor(fake));
  const NakamaSession first = Login(client);
  EXPECT_FALSE(first.IsExpired());
  EXPECT_FALSE(first.IsRefreshExpired());
  EXPECT_FALSE(first.UserId().empty());
  // The same id must lead to the same user, which shows that the second login made no new account.
  EXPECT_EQ(Login(client).UserId(), first.UserId());

  const auto unknown = Await(client.AuthenticateCustom("someone-else", false));
  ASSERT_TRUE(unknown.IsFaulted());
  EXPECT_EQ(StatusOf(unknown.Exception()), 404);

  const auto requests = fake.Requests();
  // Two logins with the default id and the refused one; a refused call is recorded like the
  // others.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].query, "create=true");
  EXPECT_EQ(requests[0].authorization, "basic");
  EXPECT_EQ(requests[0].body, R"({"id":"device-guid"})");
  // front() is reached only when the check fails, because the macro evaluates the streamed message
  // just in that case. So an empty list is never asked for its first element.
  EXPECT_TRUE(fake.Faults().empty()) << fake.Faults().front();
}

TEST_F(NakamaClientTest, RecordsGoOutAsTextAndComeBackForTheirOwner) {
  FakeGameServer fake;
  NakamaClient client(SettingsFor(fake));
  const NakamaSession session = Login(client);
  // Far past 32 bits, so a score cut down anywhere on the way out or back would show.
  const std::int64_t ticks = 638'000'000'000'000'000;
  // The space and the slash test the encoding: sent as it is, the slash would split the id into
  // two segments.
  const std::string board = "royal flush/club";
  Await(client.WriteLeaderboardRecord(session, board, ticks, 1, R"({"game":"SinglePlay"})")).Result();
  const json page = Await(client.ListLeaderboardRecords(session, board, {session.UserId()}, 10)).Result();
  ASSERT_EQ(page["owner_records"].size(), 1u);
  EXPECT_EQ(page["owner_records"][0]["score"], std::to_string(ticks));
  EXPECT_EQ(page["owner_records"][0]["metadata"], R"({"game":"SinglePlay"})");
  EXPECT_EQ(fake.Requests()[1].path, "/v2/leaderboard/royal flush/club") << "decoded by the server";
  EXPECT_TRUE(fake.Faults().empty()) << fake.Faults().front();
}

TEST_F(NakamaClientTest, RpcPayloadTravelsAsOneJsonString) {
  FakeGameServer fake(json{{"rpcs", {{"get_entries", R"({"entries":3})"}}}});
  NakamaClient client(SettingsFor(fake));
  const NakamaSession session = Login(client);
  EXPECT_EQ(Await(client.Rpc(session, "get_entries", R"({"contest":"c1"})")).Result(), R"({"entries":3})");
  // The inner quotes are escaped because the body is one JSON string; an object sent as such would
  // start with a bare brace.
  EXPECT_EQ(fake.Requests().back().body, R"("{\"contest\":\"c1\"}")");
  EXPECT_EQ(StatusOf(Await(client.Rpc(session, "missing", "{}")).Exception()), 404);
  EXPECT_TRUE(fake.Faults().empty()) << fake.Faults().front();
}

TEST_F(NakamaClientTest, TournamentsListJoinAndWrite) {
  // Two categories, so that listing 5 to 5 has something to leave out.
  FakeGameServer fake(json{{"tournaments", json::array({{{"id", "t-1"}, {"category", 5}, {"title", "Weekly"}},
                                                         {{"id", "t-2"}, {"category", 9}}})}});
  NakamaClient client(SettingsFor(fake));
  const NakamaSession session = Login(client);
  const json listed = Await(client.ListTournaments(session, 5, 5, std::nullopt, std::nullopt, 10)).Result();
  ASSERT_EQ(listed["tournaments"].size(), 1u);
  EXPECT_EQ(listed["tournaments"][0]["id"], "t-1");
  Await(client.JoinTournament(session, "t-1")).Result();
  Await(client.WriteTournamentRecord(session, "t-1", 4000, 0, "{}")).Result();
  const json records = Await(client.ListTournamentRecords(session, "t-1", {session.UserId()}, 10)).Result();
  EXPECT_EQ(records["owner_records"][0]["score"], "4000");
  // Request 3 is the write, after the login, the listing and the join.
  EXPECT_EQ(fake.Requests()[3].method, "PUT");
  EXPECT_TRUE(fake.Faults().empty()) << fake.Faults().front();
}

TEST_F(NakamaClientTest, RefreshAndLinkConflict) {
  // Another account already holds "fb-taken", so linking it to this session's user is the
  // conflict, answered with 409. Nobody holds "fb-mine", so that link goes through.
  FakeGameServer fake(json{{"accounts", json::array({{{"customId", "other"}, {"facebookToken", "fb-taken"}}})}});
  NakamaClient client(SettingsFor(fake));
  const NakamaSession session = Login(client);
  const NakamaSession refreshed = Await(client.SessionRefresh(session)).Result();
  EXPECT_EQ(refreshed.UserId(), session.UserId());
  EXPECT_EQ(StatusOf(Await(client.LinkFacebook(session, "fb-taken", false)).Exception()), 409);
  EXPECT_FALSE(Await(client.LinkFacebook(session, "fb-mine", false)).IsFaulted());
}

TEST_F(NakamaClientTest, FacebookCallsAskForTheFriendSync) {
  FakeGameServer fake(json{{"accounts", json::array({{{"customId", "known"}, {"facebookToken", "fb-known"}}})}});
  NakamaClient client(SettingsFor(fake));
  // With create false this login can only succeed because the fake starts with an account that
  // holds this token.
  const NakamaSession session = Await(client.AuthenticateFacebook("fb-known", false, true)).Result();
  // The parameters appear in the order the call lists them, so the whole query can be compared as
  // text.
  EXPECT_EQ(fake.Requests().back().query, "create=false&sync=true");
  Await(client.LinkFacebook(session, "fb-more", true)).Result();
  EXPECT_EQ(fake.Requests().back().query, "sync=true");
  EXPECT_TRUE(fake.Faults().empty()) << fake.Faults().front();
}

// A real server ignores a parameter it does not know, so a misspelt one would fail silently there.
TEST_F(NakamaClientTest, TheFakeRefusesQueryParametersTheServerDoesNotDefine) {
  FakeGameServer fake;
  NakamaClient client(SettingsFor(fake));
  const NakamaSession session = Login(client);
  struct Case {
    WebTransport::Method method;
    std::string target;
    bool bearer;
  };
  const Case cases[] = {
      {WebTransport::Method::Post, "/v2/account/authenticate/facebook?create=false&import=true", false},
      {WebTransport::Method::Post, "/v2/account/authenticate/custom?create=true&sync=true", false},
      {WebTransport::Method::Post, "/v2/account/link/facebook?import=true", true},
      {WebTransport::Method::Post, "/v2/account/link/custom?create=true", true},
      {WebTransport::Method::Get, "/v2/account?user_id=u", true},
      {WebTransport::Method::Get, "/v2/tournament?category=5", true},
      {WebTransport::Method::Post, "/v2/leaderboard/board?limit=1", true},
  };
  // The client has no way to send a wrong parameter, so the requests are built by hand on a
  // separate transport, which this test must step itself.
  WebTransport transport;
  for (const Case& c : cases) {
    WebTransport::Request request;
    request.method = c.method;
    request.url = fake.BaseUrl() + c.target;
    // The authenticate paths get the server key and the others the session's token, as in the
    // client, so the header is no reason to refuse.
    request.headers = {"Accept: application/json", "Content-Type: application/json",
                       c.bearer ? "Authorization: Bearer " + session.AuthToken()
                                : "Authorization: Basic " + engine::ToBase64(fake.ServerKey() + ":")};
    // One body with id, token and score serves all the POST cases, so that none lacks the field
    // its path expects.
    if (c.method != WebTransport::Method::Get) request.body = R"({"id":"some-id","token":"fb-x","score":"1"})";
    // Empty means no reply yet, which a plain number could not tell from status 0.
    std::optional<long> status;
    transport.Start(request, [&](WebTransport::Reply reply) { status = reply.status; });
    for (int i = 0; i < 10'000 && !status; ++i) {
      transport.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(status, 400) << c.target;
  }
  const auto faults = fake.Faults();
  // Exactly one fault for each case also shows that the login before them caused none.
  ASSERT_EQ(faults.size(), std::size(cases));
  for (const std::string& fault : faults) EXPECT_NE(fault.find("unexpected query parameter"), std::string::npos) << fault;
}

// A client that goes while calls are out fails them: nobody waits for an answer that cannot
// come, and no unfinished task is left holding its own continuations.
TEST_F(NakamaClientTest, AClientThatGoesFailsTheCallsItHasOut) {
  FakeGameServer fake;
  NakamaSession session;
  {
    // The login uses a client of its own in an inner scope; the session is plain data and stays
    // usable after that client is gone.
    NakamaClient client(SettingsFor(fake));
    session = Login(client);
  }
  // Holds the link answer back for half a second, far longer than three frames without a pause, so
  // the first case is sure to be still out when its client goes.
  fake.AddFault({"POST", "/v2/account/link/facebook", 0, std::chrono::milliseconds(500), 1});
  struct Case {
    const char* name;
    NakamaClientSettings settings;
    int frames;  // a refused call ends at the next frame, so it goes before one
    std::string error;
  };
  const Case cases[] = {
      {"on the wire", SettingsFor(fake), 3, "cancelled"},
      {"refused before it left", {"http", "example.com", 80, "", 10}, 0, "refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Task<void> link;
    {
      NakamaClient client(c.settings);
      link = client.LinkFacebook(session, "fb-slow", false);
      for (int i = 0; i < c.frames; ++i) Step();
      // Without this the test could pass on a call that had ended before the client was destroyed.
      ASSERT_FALSE(link.IsCompleted());
    }
    // The client is gone by now, so nothing of it can help: one more frame has to be enough for
    // the failure to show.
    Step();
    ASSERT_TRUE(link.IsFaulted());
    // Both cases count as no answer, so only the message tells a cancelled call from a refused
    // one.
    EXPECT_EQ(StatusOf(link.Exception()), 0);
    try {
      std::rethrow_exception(link.Exception());
    } catch (const std::exception& failure) {
      EXPECT_NE(std::string(failure.what()).find(c.error), std::string::npos) << failure.what();
    }
  }
}

TEST_F(NakamaClientTest, AnUnreadableTokenCountsAsExpiredAndTheClockDecides) {
  // The first text has no dot and the second only one, so neither holds a payload and the expiry
  // stays 0.
  EXPECT_TRUE(NakamaSession::Restore("not-a-token", "x.y").IsExpired());
  const auto now = engine::Clock::UtcNow();
  const std::int64_t inAnHour =
      std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count() + 3600;
  const NakamaSession session = NakamaSession::Restore(FakeGameServer::MakeToken("u1", "name", inAnHour),
                                                       FakeGameServer::MakeToken("u1", "name", inAnHour));
  EXPECT_EQ(session.UserId(), "u1");
  EXPECT_FALSE(session.IsExpired());
  // Two hours on is one hour past the expiry. The session object is the same as before, which
  // shows that each check reads the clock anew.
  engine::Clock::SetFixed(now + std::chrono::hours(2));
  EXPECT_TRUE(session.IsExpired());
  EXPECT_TRUE(session.IsRefreshExpired());
}

TEST_F(NakamaClientTest, ALateServerEndsInTheTimeOutAndNoTokenIsLogged) {
  FakeGameServer fake;
  // The answer takes 1.5 seconds against a limit of 1 second, so the call times out. The delay
  // applies once, which lets the login further down succeed.
  fake.AddFault({"POST", "/v2/account/authenticate/custom", 0, std::chrono::milliseconds(1500), 1});
  NakamaClientSettings settings = SettingsFor(fake);
  settings.timeoutSeconds = 1;
  NakamaClient client(settings);
  engine::LogCapture log;
  const auto late = Await(client.AuthenticateCustom("device-guid", true));
  EXPECT_EQ(StatusOf(late.Exception()), 0);
  const NakamaSession session = Login(client);
  Await(client.WriteLeaderboardRecord(session, "board", 1, 0, "{}")).Result();
  // The timed-out login logs its failure, so there is something to search. Both the token and the
  // device id must be missing from each message.
  for (const auto& entry : log.Entries()) {
    EXPECT_EQ(entry.message.find(session.AuthToken()), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("device-guid"), std::string::npos) << entry.message;
  }
}

}  // namespace
