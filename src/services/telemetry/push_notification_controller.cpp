#include "services/telemetry/push_notification_controller.h"

#include "services/telemetry/remote_config_manager.h"

namespace {

bool& Created() {
  static bool created = false;
  return created;
}

}  // namespace

void PushNotificationController::Init() {
  if (RemoteConfigManager::GetFeatureEnabled("firebase_messaging", false)) Created() = true;
}
bool PushNotificationController::Initialised() { return Created(); }
void PushNotificationController::ResetForTests() { Created() = false; }
