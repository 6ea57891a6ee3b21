/*
 * Tests the daily ping and the cross-play statistics call against a fake web service, with
 * settings in memory and a clock the tests move. Signing in is done by storing an account id and a
 * token. A controller is created once per test and then driven by pause and resume calls, and the
 * requests the service recorded are the evidence of what was sent.
 */
#include "services/web/daily_activity_controller.h"

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "services/web/api_endpoints.h"
#include "services/web/federated_user_system.h"
#include "services/web/mother_api.h"
#include "services/web/network_request.h"
#include "services/web/persistence.h"
#include "web_fake.h"

namespace {

using fakes::FakeWebService;
using fakes::ReplyKind;
using fakes::WebRoute;

constexpr const char* kDailyPath = "/kw_api/active_today/";
constexpr const char* kStatsPath = "/kw_api/users/details_multi/";

WebRoute Route(const std::string& path, ReplyKind reply, std::string body = R"({"success": true})") {
  WebRoute route;
  route.path = path;
  route.reply = reply;
  route.body = std::move(body);
  return route;
}

class WebActivityTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    NetworkRequest::ResetForTests();
    // 15:00 local on a fixed day, local time two hours ahead of UTC.
    engine::Clock::SetLocalOffset(std::chrono::hours{2});
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year_month_day{
                                std::chrono::year{2026}, std::chrono::month{3}, std::chrono::day{4}}} +
                            std::chrono::hours{13});
    setenv("TRESMONTE_WEB_CA", service.CaFile().c_str(), 1);
    APIEndpoints::SetBaseServerUrl(service.BaseUrl());
    NetworkRequest::Build(engine::CreateObject("Network"));
    // The default is an accepted ping; tests that need a refusal or another path set their own
    // route.
    service.SetRoute(Route(kDailyPath, ReplyKind::Json));
  }
  void TearDown() override {
    unsetenv("TRESMONTE_WEB_CA");
    NetworkRequest::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
    engine::Clock::Reset();
    EngineTest::TearDown();
  }
  static void SignIn() {
    // Edits a copy of the stored record and writes it back, so fields other than kwid keep their
    // values.
    UserData record = Persistence::UserDetails();
    record.kwid = 4242;
    Persistence::SetUserDetails(record);
    Persistence::SetLoginToken("daily-token");
  }
  // Steps frames (and lets the fake answer) until no request is in flight.
  static void AwaitReplies() {
    // Gives up after 2,000 rounds of 2 ms, about four seconds, so a lost reply shows as a failed
    // expectation instead of a hang.
    for (int i = 0; i < 2'000; ++i) {
      Step();
      if (NetworkRequest::Instance()->InFlight() == 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  int Pings() const {
    int count = 0;
    // Counts by path, so requests to other addresses of the service do not disturb the number.
    for (const auto& request : service.Requests()) count += request.path == kDailyPath ? 1 : 0;
    return count;
  }
  void Resume() {
    // The pausing half sends nothing; the ping comes from the call with false.
    controller->OnApplicationPause(true);
    controller->OnApplicationPause(false);
    AwaitReplies();
  }
  void StartController() {
    // Start sends the first ping itself, so creating the controller counts as one use of the app,
    // like a resume.
    controller = &engine::CreateObject("DailyActivity").AddComponent<DailyActivityController>();
    Step();
    AwaitReplies();
  }

  FakeWebService service;
  DailyActivityController* controller = nullptr;
};

// From 15:00 local: resumes up to 23:59 local send nothing more, the first after local midnight
// sends one; two hours east of UTC, and at the far ends of the zones.
TEST_F(WebActivityTest, ASignedInPlayerPingsOnceALocalDay) {
  SignIn();
  for (const auto offset : {std::chrono::hours{2}, std::chrono::hours{14}, std::chrono::hours{-11}}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    // Removes the date the previous offset stored; with it the new pass could look as if it had
    // already pinged.
    engine::StoredSettings::DeleteKey(DailyActivityController::PostDateKey);
    engine::Clock::SetLocalOffset(offset);
    // Subtracting the offset gives the UTC instant of 15:00 local on 4 March: 13:00 UTC for +2,
    // 01:00 UTC for +14, and 02:00 UTC on 5 March for -11.
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{15} - offset);
    const int before = Pings();
    if (!controller) StartController();
    else Resume();
    EXPECT_EQ(Pings(), before + 1);
    EXPECT_EQ(service.Requests().back().body, "platform=android&store=android&kwid=4242&token=daily-token");
    Resume();
    // 15:00 plus 8 h 59 min is 23:59, still the same local day.
    engine::Clock::Advance(std::chrono::hours{8} + std::chrono::minutes{59});
    Resume();
    EXPECT_EQ(Pings(), before + 1);
    // Two minutes on, it is 00:01 on 5 March locally, so the stored date no longer matches.
    engine::Clock::Advance(std::chrono::minutes{2});
    Resume();
    EXPECT_EQ(Pings(), before + 2);
    Resume();
    EXPECT_EQ(Pings(), before + 2);
  }
}

TEST_F(WebActivityTest, AFailedPingIsTriedAgainTheSameDay) {
  // Covers two kinds of failure: a reply that fails outright, and a readable one that says success
  // is false.
  for (const ReplyKind failure : {ReplyKind::Fail, ReplyKind::Json}) {
    SCOPED_TRACE(failure == ReplyKind::Fail ? "FAIL" : "success false");
    engine::StoredSettings::DeleteKey(DailyActivityController::PostDateKey);
    const int before = Pings();
    service.SetRoute(Route(kDailyPath, failure, R"({"success": false})"));
    SignIn();
    if (!controller) StartController();
    else Resume();
    Resume();
    // The start (or first resume) and the second resume both send, because neither got an accepted
    // reply.
    EXPECT_EQ(Pings(), before + 2);
    EXPECT_FALSE(engine::StoredSettings::HasKey(DailyActivityController::PostDateKey));
  }
}

TEST_F(WebActivityTest, AGuestNeverPings) {
  // No SignIn call here, so the sign-in test stops both the start and the resume before a request
  // is built.
  StartController();
  Resume();
  EXPECT_EQ(Pings(), 0);
}

TEST_F(WebActivityTest, CrossPlayStatsCallBackOnceWithTheStatisticsOrNone) {
  SignIn();
  struct Case {
    const char* what;
    ReplyKind kind;
    std::string body;
    bool parsed;
  };
  const Case cases[] = {
      {"statistics", ReplyKind::Json,
       R"({"apps": [{"kw_app": "keno", "level": "12", "hands_won": "40", "hands_played": "99",
                     "biggest_win": "5000", "royal_flush": "1", "last_played": "2026-03-01"}]})",
       true},
      {"not JSON", ReplyKind::BadJson, "", false},
      {"FAIL", ReplyKind::Fail, "", false},
      {"apps not a list", ReplyKind::Json, R"({"apps": 3})", false},
  };
  // A plain component is enough, as it only has to run the routine.
  auto& host = engine::CreateObject("Profile").AddComponent<engine::Component>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    service.SetRoute(Route(kStatsPath, c.kind, c.body));
    int calls = 0;
    std::optional<CrossPlayStatsResponse> result;
    // The callback writes to locals by reference, so the loop body must keep running frames until
    // it has been called.
    host.StartRoutine(MotherApi::GetCrossPlayStats([&](const std::optional<CrossPlayStatsResponse>& stats) {
      ++calls;
      result = stats;
    }));
    for (int i = 0; i < 2'000 && calls == 0; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Five further frames give a wrongly repeated callback the chance to show up in the count.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(calls, 1);
    // A reply that cannot be used still calls back, with an empty optional, so the caller is not
    // left waiting.
    EXPECT_EQ(result.has_value(), c.parsed);
    if (c.parsed) {
      ASSERT_EQ(result->apps.size(), 1u);
      EXPECT_EQ(result->apps[0].kw_app, "keno");
      EXPECT_EQ(result->apps[0].hands_played, "99");
    }
  }
  // This request carries just the account id and the token, without the platform and store fields
  // of the daily ping.
  EXPECT_EQ(service.Requests().back().body, "kwid=4242&token=daily-token");
}

}  // namespace
