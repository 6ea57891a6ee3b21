#include "services/telemetry/notification_permissions.h"

#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_dialog_switch.h"
#include "services/web/persistence.h"
#include "shell/engine_config.h"

namespace {

constexpr double kAskDelaySeconds = 1.0;

constexpr const char* kSwitchKey = "notifications_dialog";

}  // namespace

bool NotificationPermissions::NotificationDialogEnabled() { return RemoteDialogSwitch::Read(kSwitchKey).Enabled; }
std::int32_t NotificationPermissions::NotificationDialogDisplayStage() {
  return RemoteDialogSwitch::Read(kSwitchKey).DisplayStage;
}
bool NotificationPermissions::PermissionRequestWaiting() { return false; }

engine::Routine NotificationPermissions::RequestNotificationPermission(std::function<void()> callback) {
  EngineConfig::LogStartupStep("request_notification_permission");
  co_await engine::Seconds(kAskDelaySeconds);
  Persistence::SetNotificationPermissionGranted(true);
  if (callback) callback();
}

engine::Routine NotificationPermissions::InitialiseNotificationChannels(std::function<void()> callback) {
  if (Persistence::NotificationPermissionGranted()) KxNotificationManager::ScheduleLocalNotifications();
  if (callback) callback();
  co_return;
}
