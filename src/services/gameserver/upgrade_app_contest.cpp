/*
 * Compares the app's version with the remotely set minimum once, on start, and activates the
 * background and the message only when the app is older. With equal versions nothing is shown.
 */
#include "services/gameserver/upgrade_app_contest.h"

#include <stdexcept>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "services/telemetry/version_check.h"
#include "shell/app_constants.h"
#include "services/telemetry/remote_config_manager.h"

void UpgradeAppContest::Start() {
  const std::string required =
      RemoteConfigManager::GetString(std::string(AppConstants::RemoteConfig::ContestRequiredVersion));
  // An unset minimum leaves before any parsing, so it causes no warning either.
  if (required.empty()) return;
  try {
    const VersionCheck::Version app(VersionCheck::ApplicationVersion());
    if (!app.IsVersionLessThan(VersionCheck::Version(required))) return;
  } catch (const std::invalid_argument&) {
    engine::Log::Warning("The contests' required version \"" + required + "\" is not a version; no upgrade message");
    return;
  }
  if (background) background->SetActive(true);
  if (needUpgradeMessage) needUpgradeMessage->SetActive(true);
}
