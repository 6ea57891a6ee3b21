/*
 * Turns a remote JSON record into a dialog switch, answering with the fallback until the
 * configuration manager is initialised.
 */
#include "services/telemetry/remote_dialog_switch.h"

#include <nlohmann/json.hpp>

#include "services/telemetry/remote_config_manager.h"

void from_json(const nlohmann::json& json, RemoteDialogSwitch& record) {
  // A missing member takes its default, so {"Enabled": true} reads as on at stage 0; a member of
  // the wrong type throws.
  record.Enabled = json.value("Enabled", false);
  record.DisplayStage = json.value("DisplayStage", 0);
}

RemoteDialogSwitch RemoteDialogSwitch::Read(const std::string& key) { return Read(key, RemoteDialogSwitch{}); }

RemoteDialogSwitch RemoteDialogSwitch::Read(const std::string& key, const RemoteDialogSwitch& fallback) {
  if (!RemoteConfigManager::IsInitialised()) return fallback;
  return RemoteConfigManager::TryToGetAndConvertJSON<RemoteDialogSwitch>(key, fallback);
}
