#include "services/telemetry/notification_permissions.h"

#include <nlohmann/json.hpp>

#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/persistence.h"
#include "shell/engine_config.h"

namespace {

constexpr double kAskDelaySeconds = 1.0;

struct DialogRecord {
  bool Enabled = false;
  std::int32_t DisplayStage = 0;
};

void from_json(const nlohmann::json& json, DialogRecord& record) {
  record.Enabled = json.value("Enabled", false);
  record.DisplayStage = json.value("DisplayStage", 0);
}

DialogRecord Read() {
  if (!RemoteConfigManager::IsInitialised()) return {};
  return RemoteConfigManager::TryToGetAndConvertJSON<DialogRecord>("notifications_dialog", DialogRecord{});
}

}  // namespace

bool NotificationPermissions::NotificationDialogEnabled() { return Read().Enabled; }
std::int32_t NotificationPermissions::NotificationDialogDisplayStage() { return Read().DisplayStage; }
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
