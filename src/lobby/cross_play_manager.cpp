/*
 * Loads cross promotion lists from remote config and offers a game from them. One manager holds
 * the instance and reads the profile list once remote config is ready; CheckForCrossPlayPopup
 * reads the popup list separately, when called. Both go through the same parser, which drops
 * inactive entries.
 */
#include "lobby/cross_play_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "economy/app_investigator_bridge.h"
#include "engine/json_text.h"
#include "lobby/more_games_popup_dialog.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

// The flag is static, so waiting works without a manager instance at hand.
engine::Until CrossPlayManager::WaitUntilReady() {
  return engine::Until([] { return isInitialised_; });
}

void CrossPlayManager::Awake() {
  // A later manager destroys itself and leaves the first in charge.
  if (instance_ && instance_ != this) {
    Destroy();
    return;
  }
  instance_ = this;
}

void CrossPlayManager::Start() {
  if (instance_ == this) StartRoutine(ReadProfileList());
}

void CrossPlayManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void CrossPlayManager::ResetForTests() {
  instance_ = nullptr;
  isInitialised_ = false;
  profileEnabled_ = false;
}

engine::Routine CrossPlayManager::ReadProfileList() {
  engine::Until ready = RemoteConfigManager::WaitUntilReady();
  co_await ready;
  const auto active =
      GetActiveCrossPromoAppsFromRemoteJson(std::string(AppConstants::RemoteConfig::CrossPromo::ProfileKey));
  if (active) {
    activeProfileCrossPromo = *active;
    profileEnabled_ = !active->empty();
  }
  // Set even when the list is missing or unreadable, so waiters are not held up by bad config.
  isInitialised_ = true;
}

// No value means missing or unreadable text; an empty list means it was read but nothing in it is
// active.
std::optional<std::vector<MoreGamesToggle>> CrossPlayManager::GetActiveCrossPromoAppsFromRemoteJson(
    const std::string& key) {
  const std::string text = RemoteConfigManager::GetJson(key);
  if (text.empty()) return std::nullopt;
  std::vector<MoreGamesToggle> entries;
  try {
    entries = engine::JsonText::Parse(text).get<std::vector<MoreGamesToggle>>();
  } catch (const nlohmann::json::exception& error) {
    LogManager::LogError("cross promotion list " + key + " is unreadable: " + error.what());
    return std::nullopt;
  }
  std::erase_if(entries, [](const MoreGamesToggle& entry) { return !entry.Active; });
  return entries;
}

void CrossPlayManager::CheckForCrossPlayPopup() {
  const AppInvestigatorBridge* bridge = AppInvestigatorBridge::Instance();
  if (!bridge) return;
  const auto active = GetActiveCrossPromoAppsFromRemoteJson(std::string(AppConstants::RemoteConfig::CrossPromo::PopupKey));
  if (!active) return;
  for (const MoreGamesToggle& entry : *active) {
    const auto& apps = bridge->appData;
    const auto app = std::find_if(apps.begin(), apps.end(),
                                  [&entry](const AppData& record) { return record.RemoteConfigName == entry.Name; });
    // Unknown and already installed apps are passed over. The first one left is queued and the
    // search ends, so a call queues at most one dialog.
    if (app == apps.end() || AppInvestigatorBridge::IsPackageInstalled(app->AndroidBundleId)) continue;
    // Copied by value, so the queued dialog does not depend on the bridge's list staying
    // unchanged.
    const AppData record = *app;
    DialogSystem::Push<MoreGamesPopupDialog>(
        DialogSystem::OpenMethod::Queue, [record](MoreGamesPopupDialog& dialog) { dialog.BuildGameList(record); });
    return;
  }
}
