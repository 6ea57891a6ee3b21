#include "services/telemetry/notification_permissions.h"

#include <nlohmann/json.hpp>

#include "services/telemetry/remote_config_manager.h"

namespace {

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
