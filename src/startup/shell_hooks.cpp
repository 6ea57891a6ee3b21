/*
 * Routes AppConstants' integer and string lookups to RemoteConfigManager when they are asked for,
 * passing the caller's fallback along, then has FeatureDialogs install its own part.
 */
#include "startup/shell_hooks.h"

#include <string>

#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "startup/feature_dialogs.h"

namespace ShellHooks {

void Install() {
  AppConstants::SetRemoteValues({
      .getInt = [](const std::string& key, int fallback) { return RemoteConfigManager::GetInt(key, fallback); },
      .getString = [](const std::string& key, const std::string& fallback) {
        return RemoteConfigManager::GetString(key, fallback);
      },
  });
  FeatureDialogs::Install();
}

}  // namespace ShellHooks
