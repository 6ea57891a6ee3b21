/*
 * Drives the monitor against a loopback web service, with a fixed clock and hand-stepped frames.
 * The fixture routes the ping, marks the device as reachable and records the raised states, so a
 * test can compare flips and request counts with what it expects. Clock jumps age the remembered
 * reply, while frame steps move routines and timers along.
 */
#include "services/web/connection.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "platform/device_info.h"
#include "services/web/api_endpoints.h"
#include "services/web/network_request.h"
#include "services/web/server_ping.h"
#include "web_fake.h"

namespace {

using fakes::ReplyKind;
using fakes::WebRoute;

WebRoute PingRoute(ReplyKind reply, std::string body = R"({"success": true, "maint": false})") {
  WebRoute route;
  route.method = "GET";
  route.path = "/kw_api/site/connectiontest/";
  route.reply = reply;
  route.body = std::move(body);
  route.delay = std::chrono::milliseconds(60'000);
  return route;
}

class ConnectionTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    Connection::ResetForTests();
    NetworkRequest::ResetForTests();
    engine::Clock::SetFixed(engine::Clock::TimePoint{} + std::chrono::hours(24 * 20000));
    // Connection::ResetForTests clears this override, so it has to follow the reset above.
    platform::DeviceInfo::SetNetworkReachableForTests(true);
    setenv("TRESMONTE_WEB_CA", service.CaFile().c_str(), 1);
    APIEndpoints::SetBaseServerUrl(service.BaseUrl());
    NetworkRequest::Build(engine::CreateObject("Network"));
    subscription = Connection::OnNetworkStateChange().Subscribe([this](bool connected) { raised.push_back(connected); });
  }
  void TearDown() override {
    // Dropped first, because the event is static and its handler writes into this fixture's
    // vector.
    subscription = {};
    unsetenv("TRESMONTE_WEB_CA");
    Connection::ResetForTests();
    NetworkRequest::ResetForTests();
    engine::Clock::Reset();
    engine::EngineTest::TearDown();
  }
  // Frames until no check runs, giving the loopback service real time to answer.
  static void Settle() {
    // The bound turns a check that never ends into a failed expectation after some five seconds
    // instead of a hang.
    for (int i = 0; i < 5000 && Connection::IsTestingConnection(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::size_t Pings() const { return service.Requests().size(); }

  fakes::FakeWebService service{{PingRoute(ReplyKind::Json)}};
  std::vector<bool> raised;
  engine::Subscription subscription;
};

TEST_F(ConnectionTest, AFirstAnsweredPingGoesOnlineOnceAndIsRememberedForAMinute) {
  EXPECT_FALSE(Connection::IsConnected());
  Connection::Initialise();
  Settle();
  EXPECT_TRUE(Connection::InitialConnectionComplete());
  EXPECT_TRUE(Connection::IsConnected());
  EXPECT_EQ(raised, std::vector<bool>{true});
  EXPECT_EQ(Pings(), 1u);

  // At exactly 60 seconds the first reply still counts, so the total stays at 1; one second more
  // makes it 61 and a second ping goes out. That ping succeeds while already online, so no second
  // true is raised.
  engine::Clock::Advance(std::chrono::seconds(60));
  Connection::CheckNetwork();
  Settle();
  EXPECT_EQ(Pings(), 1u) << "a reply a minute old answers without traffic";
  engine::Clock::Advance(std::chrono::seconds(1));
  Connection::CheckNetwork();
  Settle();
  EXPECT_EQ(Pings(), 2u);
  EXPECT_EQ(raised, std::vector<bool>{true});
}

TEST_F(ConnectionTest, ARefusalIsOfflineRetestedEverySecondAndNeverRemembered) {
  // Puts the monitor online without traffic, so the refusal below is a flip and raises false once.
  Connection::ReportCheck(true);
  raised.clear();
  service.SetRoute(PingRoute(ReplyKind::Json, R"({"success": false, "maint": true})"));
  engine::Clock::Advance(std::chrono::seconds(120));
  Connection::CheckNetwork();
  Settle();
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_TRUE(ServerPing::UnderMaintenance());
  EXPECT_EQ(raised, std::vector<bool>{false});
  // The refusal is not remembered: the re-test a second later asks the service again.
  for (int i = 0; i < 70; ++i) Step();
  Settle();
  // One ping got the refusal and one came from the timed re-test, which shows that a refusal does
  // not answer later checks.
  EXPECT_EQ(Pings(), 2u);
  EXPECT_FALSE(Connection::IsConnected());
}

TEST_F(ConnectionTest, JunkRepliesAreLoggedOncePerRunOfThem) {
  const auto unreadableLines = [](const engine::LogCapture& log) {
    int count = 0;
    // Adds one for a matching entry and nothing for others, so it counts log entries, not
    // occurrences within them.
    for (const auto& entry : log.Entries()) count += entry.message.find("Error building APIResponse") != std::string::npos;
    return count;
  };
  const auto pingTwice = [&] {
    for (int ping = 0; ping < 2; ++ping) {
      // Two minutes is past the 60 seconds a good reply is remembered, so both checks reach the
      // service.
      engine::Clock::Advance(std::chrono::seconds(120));
      Connection::CheckNetwork();
      Settle();
    }
  };
  engine::LogCapture log;
  service.SetRoute(PingRoute(ReplyKind::Json, "<html>captive portal</html>"));
  pingTwice();
  EXPECT_FALSE(Connection::IsConnected());
  EXPECT_EQ(unreadableLines(log), 1);

  service.SetRoute(PingRoute(ReplyKind::Json));
  pingTwice();
  EXPECT_TRUE(Connection::IsConnected());
  service.SetRoute(PingRoute(ReplyKind::Json, "junk"));
  pingTwice();
  EXPECT_EQ(unreadableLines(log), 2) << "a new run of junk after a readable reply is logged again";
  // Three rounds of two checks make six pings; the timed re-tests after a failure may add more,
  // hence a lower bound.
  EXPECT_GE(Pings(), 6u);
}

TEST_F(ConnectionTest, WithoutANetworkItIsOfflineAtOnceAndTheMemoryIsNotAsked) {
  Connection::Initialise();
  Settle();
  ASSERT_TRUE(Connection::IsConnected());
  platform::DeviceInfo::SetNetworkReachableForTests(false);
  // The last ping succeeded, yet the answer turns false with no new check and no frame stepped.
  EXPECT_FALSE(Connection::IsConnected());
  bool succeeded = false, failed = false;
  // Calls the ping directly, past CheckNetwork's own network test. The clock has not moved, so the
  // reply from Initialise is still fresh, and the ping must fail regardless of it.
  engine::CreateObject("Caller").AddComponent<Connection>().StartRoutine(
      ServerPing::PingServer([&] { succeeded = true; }, [&] { failed = true; }, 1));
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(failed);
}

TEST_F(ConnectionTest, ASilentServerUsesEachAttemptForTenSecondsOfFrames) {
  service.SetRoute(PingRoute(ReplyKind::None));
  bool failed = false;
  auto& host = engine::CreateObject("Caller").AddComponent<Connection>();
  host.StartRoutine(ServerPing::PingServer({}, [&] { failed = true; }, 2));
  // 20 steps of 0.5 seconds make 10 seconds of frame time, the limit of the first attempt.
  for (int i = 0; i < 20 && !failed; ++i) Step(0.5f);
  EXPECT_FALSE(failed) << "still inside the first ten seconds";
  // Up to 15 more seconds, 25 in all, cover two attempts of 10 seconds each. The short sleeps give
  // the service real time to receive the requests.
  for (int i = 0; i < 30 && !failed; ++i) {
    Step(0.5f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(failed);
  // Frame time runs ahead of real time here, so the second request may still be on its way when
  // the routine has failed.
  for (int i = 0; i < 200 && service.Requests().size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(service.Requests().size(), 2u);
}

TEST_F(ConnectionTest, TheLatencyThresholdFollowsTheRegion) {
  // The first entry spells out std::pair so that the list's element type can be deduced; the
  // braces after it convert to that type. An empty region gets the same 2500 as one outside the
  // USA.
  for (const auto& [region, threshold] : {std::pair{"USA", 1500}, {"CAN", 2500}, {"", 2500}}) {
    platform::DeviceInfo::SetRegionForTests(region);
    ServerPing::CalculateLatencyThreshold();
    EXPECT_EQ(ServerPing::LatencyThreshold(), threshold) << region;
  }
}

}  // namespace
