#include "services/web/player_suspension_manager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/user_data.h"
#include "shell/log_manager.h"

namespace {

std::optional<bool>& Cached() {
  static std::optional<bool> suspended;
  return suspended;
}

bool Lists(const std::string& key, const std::string& userId) {
  if (userId.empty() || !RemoteConfigManager::IsInitialised() || !RemoteConfigManager::HasKey(key)) return false;
  const auto ids = RemoteConfigManager::TryToGetAndConvertJSON<std::vector<std::string>>(key, {});
  return std::find(ids.begin(), ids.end(), userId) != ids.end();
}

bool EvaluateAfresh() {
  const std::string userId = UserData::GetUserId();
  if (Lists("unsuspend_list", userId)) {
    engine::StoredSettings::DeleteKey(PlayerSuspensionManager::SuspendKey);
    LogManager::Log("Unsuspended On Remote Config");
    return false;
  }
  if (Lists("suspend_list", userId)) {
    engine::StoredSettings::SetInt(PlayerSuspensionManager::SuspendKey, 1);
    LogManager::Log("Suspended On Remote Config");
    return true;
  }
  if (engine::StoredSettings::HasKey(PlayerSuspensionManager::SuspendKey)) {
    LogManager::Log("Suspended On Player Prefs");
    return engine::StoredSettings::GetInt(PlayerSuspensionManager::SuspendKey) == 1;
  }
  return false;
}

}  // namespace

bool PlayerSuspensionManager::IsSuspended(bool useCachedValue) {
  if (useCachedValue && Cached()) return *Cached();
  Cached() = EvaluateAfresh();
  return *Cached();
}

void PlayerSuspensionManager::SuspendAccount() {
  engine::StoredSettings::SetInt(SuspendKey, 1);
  engine::StoredSettings::Save();
  Cached() = true;
}

void PlayerSuspensionManager::UnsuspendAccount() {
  engine::StoredSettings::DeleteKey(SuspendKey);
  engine::StoredSettings::Save();
  Cached() = false;
}

void PlayerSuspensionManager::ResetForTests() { Cached().reset(); }
