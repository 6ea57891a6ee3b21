/*
 * Decides whether the player is suspended and remembers the answer for a while. A fresh evaluation
 * restarts the cache timer, then asks the unsuspend list, the suspend list and the stored flag in
 * that order, stopping at the first that decides. A hit in either list also rewrites the flag, so
 * the decision lasts after the list entry is gone. Suspending or lifting directly sets flag and
 * cache without touching the timer.
 */
#include "services/web/player_suspension_manager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/routine.h"
#include "engine/stored_settings.h"
#include "platform/device_info.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/user_data.h"
#include "shell/log_manager.h"

namespace {

constexpr const char* kCacheTimerName = "PlayerSuspensionManager.ResetSuspensionCache";

// Empty means no answer is cached, which differs from a cached false.
std::optional<bool>& Cached() {
  static std::optional<bool> suspended;
  return suspended;
}

int& RunningTimers() {
  static int running = 0;
  return running;
}

// Counts itself while it runs, so a test can see that timers do not pile up.
struct TimerCount {
  TimerCount() { ++RunningTimers(); }
  ~TimerCount() { --RunningTimers(); }
  // A copy would lower the count on destruction without ever having raised it.
  TimerCount(const TimerCount&) = delete;
  TimerCount& operator=(const TimerCount&) = delete;
};

engine::Routine ClearCacheEveryWait() {
  const TimerCount counted;
  // Loops instead of ending after one wait, because SuspendAccount and UnsuspendAccount cache
  // answers without starting a timer.
  for (;;) {
    co_await engine::RealSeconds(PlayerSuspensionManager::ResetSuspensionCacheWaitTime);
    Cached().reset();
  }
}

// One timer for the run: a fresh evaluation restarts it instead of adding another.
void RestartCacheTimer() {
  engine::Engine& engine = engine::Engine::Instance();
  engine.StopRoutine(kCacheTimerName);
  engine.StartRoutine(ClearCacheEveryWait(), kCacheTimerName);
}

// An absent or unreadable list names nobody.
std::vector<std::string> List(const std::string& key) {
  if (!RemoteConfigManager::IsInitialised() || !RemoteConfigManager::HasKey(key)) return {};
  return RemoteConfigManager::TryToGetAndConvertJSON<std::vector<std::string>>(key, {});
}

// An empty id is refused first, so a blank entry in a list cannot match a device without an id.
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return !id.empty() && std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The device first, then the installation; exact, case-sensitive matches.
bool Names(const std::string& key) {
  const std::vector<std::string> ids = List(key);
  return Contains(ids, platform::DeviceInfo::UniqueDeviceIdentifier()) || Contains(ids, UserData::GetUserId());
}

bool EvaluateAfresh() {
  RestartCacheTimer();
  // Asked before the suspend list, so an id in both lists is lifted and its flag deleted.
  if (PlayerSuspensionManager::CheckUnsuspendList()) {
    engine::StoredSettings::DeleteKey(PlayerSuspensionManager::SuspendKey);
    LogManager::Log("Unsuspended On Remote Config");
    return false;
  }
  if (PlayerSuspensionManager::CheckSuspendList()) {
    // The stored flag keeps the player suspended after the entry leaves the list, until an
    // unsuspend entry or UnsuspendAccount removes it.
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
  // Passing false skips the cached answer but still replaces it below, for later callers that
  // accept it.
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

bool PlayerSuspensionManager::CheckUnsuspendList() { return Names(UnsuspendListKey); }
bool PlayerSuspensionManager::CheckSuspendList() { return Names(SuspendListKey); }

bool PlayerSuspensionManager::HasCachedAnswer() { return Cached().has_value(); }
int PlayerSuspensionManager::RunningCacheTimers() { return RunningTimers(); }

void PlayerSuspensionManager::ResetForTests() {
  Cached().reset();
  engine::Engine::Instance().StopRoutine(kCacheTimerName);
}
