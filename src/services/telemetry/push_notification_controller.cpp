/*
 * Holds the app's push service and connects its token and messages to their receivers. Init
 * creates the service if the remote feature is on, subscribes to its token and only then starts
 * it. Without a service the accessors give an empty token and the type None.
 */
#include "services/telemetry/push_notification_controller.h"

#include "engine/event.h"
#include "platform/cloud_messaging.h"
#include "services/telemetry/firebase_cloud_messaging_service.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"

namespace {

struct State {
  std::shared_ptr<IPushNotificationService> service;
  // Declared after the service, so it is destroyed first and unsubscribes while the service still
  // exists.
  engine::Subscription forwarder;
  PushNotificationController::ForegroundDisplay display;
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void PushNotificationController::Init() {
  State& state = Current();
  if (RemoteConfigManager::GetFeatureEnabled("firebase_messaging", false)) {
    // On a repeated Init the old subscription ends before its service is replaced.
    state.forwarder.Reset();
    // The display is read when a message arrives, so it may be set after the service starts.
    state.service = std::make_shared<FirebaseCloudMessagingService>(
        platform::CloudMessaging::Current(), [](const std::string& title, const std::string& body) {
          if (Current().display)
            Current().display(title, body);
          else
            KxNotificationManager::ScheduleForegroundPushNotification(title, body);
        });
  }
  if (!state.service) return;
  // Subscribed before the service starts, so an early token is not missed. The listener is looked
  // up on arrival and may be set after Init.
  state.forwarder = state.service->OnTokenReceived().Subscribe([](const std::string&) {
    if (OnTokenReceived) OnTokenReceived(Token());
  });
  state.service->Init();
}

const std::string& PushNotificationController::Token() {
  // Gives the returned reference a target that outlives the call.
  static const std::string none;
  return Current().service ? Current().service->Token() : none;
}

NotificationServiceType PushNotificationController::ServiceType() {
  return Current().service ? Current().service->ServiceType() : NotificationServiceType::None;
}

void PushNotificationController::SetForegroundDisplay(ForegroundDisplay display) { Current().display = std::move(display); }

std::shared_ptr<IPushNotificationService> PushNotificationController::Service() { return Current().service; }

void PushNotificationController::ResetForTests() {
  Current().forwarder.Reset();
  Current().service.reset();
  Current().display = nullptr;
  OnTokenReceived = nullptr;
}
