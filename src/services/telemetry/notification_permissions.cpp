#include "services/telemetry/notification_permissions.h"

#include <nlohmann/json.hpp>

#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/persistence.h"
#include "shell/engine_config.h"

namespace {

constexpr double kAskDelaySeconds = 1.0;

}  // namespace

bool NotificationPermissions::NotificationDialogEnabled() {
  const std::string text = RemoteConfigManager::GetJson("notifications_dialog");
  if (text.empty()) return false;
  const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
  if (!settings.is_object()) return false;
  const auto enabled = settings.find("Enabled");
  return enabled != settings.end() && enabled->is_boolean() && enabled->get<bool>();
}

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
