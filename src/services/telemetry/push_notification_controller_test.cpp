#include "services/telemetry/push_notification_controller.h"

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "platform/cloud_messaging.h"
#include "platform/local_notifications_desktop.h"
#include "platform/remote_services_platform.h"
#include "services/telemetry/firebase_controller.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/engine_config.h"

namespace {

constexpr const char* kToken = "fcm-token-7f3a9c";

class PushNotificationTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::MainThreadDispatcher::Instance().Reset();
    RemoteConfigManager::ResetForTests();
    FirebaseController::ResetForTests();
    PushNotificationController::ResetForTests();
    EngineConfig::ResetForTests();
    analytics = Tolvane::RecordingVelkrinAdapter::Install();
    messaging = std::make_shared<platform::CloudMessagingStandIn>();
    // The third value is the token and the fourth the error of the token request; the failure test
    // below fills in the latter.
    messaging->SetAnswers({true, "", kToken, ""});
    platform::CloudMessaging::Install(messaging);
  }
  void TearDown() override {
    // The controller lets go of its service before the messaging library under it is reset.
    PushNotificationController::ResetForTests();
    platform::CloudMessaging::ResetForTests();
    FirebaseController::ResetForTests();
    RemoteConfigManager::ResetForTests();
    engine::MainThreadDispatcher::Instance().Reset();
    engine::Log::SetConsoleEnabled(true);
  }

  static void FeatureOn() { RemoteConfigManager::SetActivatedValues({{"enabled_features", R"(["firebase_messaging"])"}}); }
  // Lets the messaging thread answer, then runs what it handed to the main thread.
  void Settle() {
    // One round is not enough: work run on the main thread can put a new request to the messaging
    // thread, whose answer needs another drain and another dispatch.
    for (int i = 0; i < 3; ++i) {
      messaging->Drain();
      engine::MainThreadDispatcher::Instance().RunPending();
    }
  }
  void MakePlatformAvailable() {
    platform::RemoteServicesPlatform::SetCurrent(std::make_unique<platform::RemoteServicesStandIn>());
    FirebaseController::Init();
    // Yielding lets the other thread finish, and RunPending then applies its result here. The
    // limit of 100 turns makes a platform that stays unavailable fail the test instead of hanging
    // it.
    for (int i = 0; i < 100 && FirebaseController::GetStatus() != FirebaseController::Status::Available; ++i) {
      std::this_thread::yield();
      engine::MainThreadDispatcher::Instance().RunPending();
    }
    // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
    ASSERT_EQ(FirebaseController::GetStatus(), FirebaseController::Status::Available);
  }

  std::shared_ptr<Tolvane::RecordingVelkrinAdapter> analytics;
  std::shared_ptr<platform::CloudMessagingStandIn> messaging;
};

TEST_F(PushNotificationTest, WithoutTheFeatureThereIsNoService) {
  // With no feature listed, the false default passed by Init decides.
  RemoteConfigManager::SetActivatedValues({});
  PushNotificationController::Init();
  EXPECT_EQ(PushNotificationController::ServiceType(), NotificationServiceType::None);
  EXPECT_EQ(PushNotificationController::Token(), "");
  EXPECT_FALSE(PushNotificationController::HasToken());
}

TEST_F(PushNotificationTest, TheTokenArrivesOnTheMainThreadAndIsNeverLogged) {
  FeatureOn();
  // Opened before Init, so the search for the token at the end covers the whole start-up.
  const engine::LogCapture log;
  std::vector<std::string> received;
  const std::thread::id mainThread = std::this_thread::get_id();
  PushNotificationController::OnTokenReceived = [&](const std::string& token) {
    // The token originates on the messaging thread, so this check proves that it was handed over.
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    received.push_back(token);
  };
  PushNotificationController::Init();
  EXPECT_EQ(PushNotificationController::ServiceType(), NotificationServiceType::FirebaseCloudMessaging);
  Settle();
  EXPECT_FALSE(PushNotificationController::HasToken()) << "no token before the platform is available";

  // The platform comes up after Init here, so the service has to hold its token request back until
  // then. The token must still arrive, and exactly once.
  MakePlatformAvailable();
  Settle();
  EXPECT_EQ(PushNotificationController::Token(), kToken);
  EXPECT_EQ(received, std::vector<std::string>{kToken});
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find(kToken), std::string::npos) << entry.message;
}

TEST_F(PushNotificationTest, AFailedRequestLeavesTheTokenEmpty) {
  FeatureOn();
  // Token and error are both set, so the test also proves that the error wins and the token is not
  // kept.
  messaging->SetAnswers({true, "", kToken, "SERVICE_NOT_AVAILABLE"});
  const engine::LogCapture log;
  // Here the platform is available before Init, the reverse of the order in the test above.
  MakePlatformAvailable();
  PushNotificationController::Init();
  Settle();
  EXPECT_FALSE(PushNotificationController::HasToken());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SERVICE_NOT_AVAILABLE"));
}

TEST_F(PushNotificationTest, MessagesAreShownAndOnlyTheOpeningOneIsAClick) {
  FeatureOn();
  std::vector<std::string> shown;
  const std::thread::id mainThread = std::this_thread::get_id();
  PushNotificationController::SetForegroundDisplay([&](const std::string& title, const std::string& body) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    shown.push_back(title + ": " + body);
  });
  PushNotificationController::Init();
  // A message without a notification part has no title or body to show, so only the one after it
  // reaches the display.
  messaging->Deliver({"data-1", std::nullopt, false});
  messaging->Deliver({"m-1", platform::CloudMessage::Notification{"Coins!", "Come back"}, false});
  Settle();
  EXPECT_EQ(shown, std::vector<std::string>{"Coins!: Come back"});
  EXPECT_EQ(analytics->Count("LogRemoteNotificationClick"), 0u) << "a message that arrives while the app runs";
  EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::Organic);

  // The last field marks the message the app was opened with. It counts as a click and changes the
  // session's origin, but it is displayed like the others, which brings the shown messages to two.
  messaging->Deliver({"m-2", platform::CloudMessage::Notification{"Spin now", "Free spins"}, true});
  Settle();
  ASSERT_EQ(analytics->Count("LogRemoteNotificationClick"), 1u);
  // The ASSERT above guarantees a match, so the iterator can be dereferenced.
  const auto click = std::find_if(analytics->events.begin(), analytics->events.end(),
                                  [](const auto& event) { return event.name == "LogRemoteNotificationClick"; });
  EXPECT_EQ(click->parameters.at("contentId"), "Spin now");
  EXPECT_EQ(click->parameters.at("contentType"), "Remote");
  EXPECT_EQ(EngineConfig::Origin(), EngineConfig::SessionOriginType::RemoteNotification);
  EXPECT_EQ(shown.size(), 2u);
}

TEST_F(PushNotificationTest, UnlessShownOtherwiseAMessageBecomesTheScheduleForegroundNotification) {
  FeatureOn();
  platform::LocalNotifications::ResetForTests();
  auto library = std::make_shared<platform::DesktopLocalNotifications>();
  platform::LocalNotifications::Install(library);
  // No foreground display is set, so the message takes the fallback through KxNotificationManager
  // and ends up in the local library.
  PushNotificationController::Init();
  messaging->Deliver({"m-1", platform::CloudMessage::Notification{"Coins!", "Come back"}, false});
  Settle();
  ASSERT_EQ(library->Notifications().size(), 1u);
  EXPECT_EQ(library->Notifications().front().notification.title, "Coins!");
  EXPECT_EQ(library->Notifications().front().notification.text, "Come back");
  // Done here because the fixture's TearDown does not reset the local notifications.
  platform::LocalNotifications::ResetForTests();
}

}  // namespace
