#include "services/telemetry/local_notification_controller.h"

#include <optional>

#include "services/telemetry/velkrin.h"
#include "shell/engine_config.h"

namespace {

std::optional<std::string>& Opening() {
  static std::optional<std::string> id;
  return id;
}

void CheckOpening(bool coldStartup) {
  if (!Opening()) return;
  const std::string id = *std::exchange(Opening(), std::nullopt);
  EngineConfig::SetSessionOrigin(EngineConfig::SessionOriginType::LocalNotification);
  Velkrin::LogLocalNotificationClick(id, std::string(), coldStartup);
}

}  // namespace

void LocalNotificationController::OnColdStart() { CheckOpening(true); }
void LocalNotificationController::OnWarmStart() { CheckOpening(false); }
void LocalNotificationController::SetOpenedFromNotification(const std::string& notificationId) {
  Opening() = notificationId;
}
void LocalNotificationController::ResetForTests() { Opening().reset(); }
