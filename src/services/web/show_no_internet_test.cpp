/*
 * Drives the offline banner, the sign-in notice and the timed overlay by reporting connection
 * checks by hand and looking at the scene objects they switch. The banner reacts within the report
 * itself, so its cases assert straight away. The notice and the overlay work from Start or a
 * timer, so their cases run frames first. The connection's state is static and is reset around
 * each case.
 */
#include "services/web/show_no_internet.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"
#include "platform/device_info.h"
#include "services/web/connection.h"
#include "services/web/set_canvas_group_visibility_for_connection.h"

namespace {

using engine::SceneObject;

class ConnectionBannersTest : public engine::UiTest {
protected:
  void SetUp() override {
    // The base sets up first, because the canvas is made in its scene.
    UiTest::SetUp();
    Connection::ResetForTests();
    // Each case starts online on a device with a network.
    platform::DeviceInfo::SetNetworkReachableForTests(true);
    // Reported before a case subscribes or builds a banner, so this first report is not among the
    // events a case counts.
    Connection::ReportCheck(true);
    canvas_ = &MakeCanvas();
  }
  void TearDown() override {
    Connection::ResetForTests();
    UiTest::TearDown();
  }
  struct Banner {
    ShowNoInternet* component;
    SceneObject* background;
    SceneObject* message;
    // Shown and Hidden both need the two objects to agree, so a half-switched banner fails either
    // check.
    bool Shown() const { return background->ActiveSelf() && message->ActiveSelf(); }
    bool Hidden() const { return !background->ActiveSelf() && !message->ActiveSelf(); }
  };
  Banner MakeBanner() {
    SceneObject& host = Panel(*canvas_, "Banner", {0, 0, 10, 10});
    SceneObject& background = Panel(*canvas_, "Background", {0, 0, 10, 10});
    SceneObject& message = Panel(*canvas_, "Message", {0, 0, 10, 10});
    // The host is inactive while the component is added, so Awake does not run until the pointers
    // are set; on an active host it would find both null and switch nothing.
    host.SetActive(false);
    auto& banner = host.AddComponent<ShowNoInternet>();
    banner.background = &background;
    banner.noInternetMessage = &message;
    host.SetActive(true);
    return {&banner, &background, &message};
  }
  SceneObject* canvas_ = nullptr;
};

// Of the three reports by hand only the first false differs from the state before it; the poll's
// true is the second change, which gives {false, true}.
TEST_F(ConnectionBannersTest, TheMonitorAnnouncesOnlyChangesOfState) {
  std::vector<bool> raised;
  auto subscription = Connection::OnNetworkStateChange().Subscribe([&raised](bool c) { raised.push_back(c); });
  EXPECT_TRUE(Connection::IsConnected());
  Connection::ReportCheck(true);
  Connection::ReportCheck(false);
  Connection::ReportCheck(false);
  int probes = 0;
  Connection::SetProbe([&probes] {
    ++probes;
    return true;
  });
  Connection::PollNetwork();
  // The count is already 1 with no frame run, so the poll calls the probe before it returns.
  EXPECT_EQ(probes, 1);
  EXPECT_EQ(raised, (std::vector<bool>{false, true}));
  EXPECT_TRUE(Connection::IsConnected());
}

TEST_F(ConnectionBannersTest, BannerFollowsEveryChangeOfStateWhileEnabled) {
  const Banner banner = MakeBanner();
  EXPECT_TRUE(banner.Hidden());
  Connection::ReportCheck(false);
  EXPECT_TRUE(banner.Shown());
  Connection::ReportCheck(true);
  EXPECT_TRUE(banner.Hidden());
  Connection::ReportCheck(false);
  EXPECT_TRUE(banner.Shown());

  // Disabled it stops listening; enabled again it follows the next change.
  banner.component->SetEnabled(false);
  Connection::ReportCheck(true);
  // The reconnection was missed while disabled, so the banner keeps its old state.
  EXPECT_TRUE(banner.Shown());
  banner.component->SetEnabled(true);
  // Enabling only subscribes and does not read the current state, so a fresh change is needed to
  // move the banner.
  Connection::ReportCheck(false);
  Connection::ReportCheck(true);
  EXPECT_TRUE(banner.Hidden());
}

TEST_F(ConnectionBannersTest, BannerCreatedOfflineShowsAndStartsACheck) {
  Connection::ReportCheck(false);
  int probes = 0;
  Connection::SetProbe([&probes] {
    ++probes;
    return false;
  });
  const Banner banner = MakeBanner();
  EXPECT_TRUE(banner.Shown());
  // The one probe comes from the poll Awake makes when it finds the device offline.
  EXPECT_EQ(probes, 1);
}

TEST_F(ConnectionBannersTest, BannerWithoutItsObjectsStillFollows) {
  // Each banner lacks one of its two objects; the one it has follows every change.
  for (const bool hasBackground : {true, false}) {
    SCOPED_TRACE(hasBackground ? "background only" : "message only");
    // Back online for each round, so the banner starts hidden and the next false counts as a
    // change.
    Connection::ReportCheck(true);
    SceneObject& host = Panel(*canvas_, "Half", {0, 0, 10, 10});
    SceneObject& part = Panel(*canvas_, "Part", {0, 0, 10, 10});
    host.SetActive(false);
    auto& banner = host.AddComponent<ShowNoInternet>();
    (hasBackground ? banner.background : banner.noInternetMessage) = &part;
    host.SetActive(true);
    EXPECT_FALSE(part.ActiveSelf());
    Connection::ReportCheck(false);
    EXPECT_TRUE(part.ActiveSelf());
    Connection::ReportCheck(true);
    EXPECT_FALSE(part.ActiveSelf());
    host.Destroy();
    part.Destroy();
    // Destroyed objects get a frame to go, so that their subscription has ended before the check
    // below the loop.
    Frames(1);
  }
  // With neither it still listens, the changes pass it by, and it stops listening when it goes.
  ASSERT_FALSE(Connection::OnNetworkStateChange().HasSubscribers());
  SceneObject& bare = Panel(*canvas_, "Bare", {0, 0, 10, 10});
  bare.AddComponent<ShowNoInternet>();
  EXPECT_TRUE(Connection::OnNetworkStateChange().HasSubscribers());
  Connection::ReportCheck(false);
  Connection::ReportCheck(true);
  EXPECT_TRUE(Connection::OnNetworkStateChange().HasSubscribers());
  bare.Destroy();
  Frames(1);
  EXPECT_FALSE(Connection::OnNetworkStateChange().HasSubscribers());
}

TEST_F(ConnectionBannersTest, LoginNoticeOfflineLocksTheSignInButtonsForTheScreen) {
  auto make = [this] {
    SceneObject& host = Panel(*canvas_, "Login", {0, 0, 10, 10});
    auto& first = Panel(host, "Guest", {0, 0, 10, 10}).AddComponent<engine::Button>();
    auto& second = Panel(host, "Social", {0, 0, 10, 10}).AddComponent<engine::Button>();
    auto& message = Panel(host, "Message", {0, 0, 10, 10}).AddComponent<engine::Text>();
    message.text = "Sign in";
    auto& notice = host.AddComponent<ShowNoInternetLogin>();
    // The null between the two buttons shows that the loop skips it and still reaches the second
    // one.
    notice.loginButtons = {&first, nullptr, &second};
    notice.loginMessage = &message;
    return std::tuple{&first, &second, &message};
  };
  const auto [onlineFirst, onlineSecond, onlineMessage] = make();
  // The frame lets Start run, which is where the notice looks at the connection.
  Frames(1);
  EXPECT_TRUE(onlineFirst->interactable && onlineSecond->interactable);
  EXPECT_EQ(onlineMessage->text, "Sign in");

  Connection::ReportCheck(false);
  const auto [first, second, message] = make();
  Frames(1);
  EXPECT_FALSE(first->interactable || second->interactable);
  EXPECT_EQ(message->text, "Connect to the internet to login");
  Connection::ReportCheck(true);
  Frames(1);
  // Start does not run again, so the buttons stay locked after the reconnection.
  EXPECT_FALSE(first->interactable);
}

TEST_F(ConnectionBannersTest, OverlayShowsWithinASecondOfGoingOfflineAndHidesWithinOneOfReconnecting) {
  SceneObject& overlay = Panel(*canvas_, "Overlay", {0, 0, 10, 10});
  auto& group = overlay.AddComponent<engine::CanvasGroup>();
  overlay.AddComponent<SetCanvasGroupVisibilityForConnection>().referenceGroup = &group;
  Frames(1);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_FALSE(group.interactable || group.blocksRaycasts);

  Connection::ReportCheck(false);
  // Long enough to take in at least one of the checks repeated every second; the overlay does not
  // listen for changes.
  Frames(61);
  EXPECT_EQ(group.alpha, 1);
  EXPECT_TRUE(group.interactable && group.blocksRaycasts);
  Connection::ReportCheck(true);
  Frames(61);
  EXPECT_EQ(group.alpha, 0);

  // Hidden and shown again, it keeps checking.
  overlay.SetActive(false);
  overlay.SetActive(true);
  // Going offline only after the overlay is back means that the check made at once in OnEnable
  // still sees a connection; only a timer started again there can raise the alpha.
  Connection::ReportCheck(false);
  Frames(61);
  EXPECT_EQ(group.alpha, 1);
}

}  // namespace
