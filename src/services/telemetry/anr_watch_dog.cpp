/*
 * Waits in a routine for remote configuration, then either removes the component or sets the hang
 * limit and forwards the trace kept from the last run. The settings are not cached: the enabled
 * check and the threshold check each read and convert the remote record again.
 */
#include "services/telemetry/anr_watch_dog.h"

#include <fmt/format.h>

#include "platform/hang_watchdog.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/log_manager.h"

void from_json(const nlohmann::json& json, ANRWatchDog::WatchDogSettings& settings) {
  // A key missing from a non-empty record reads as off and 0.
  settings.enabled = json.value("enabled", false);
  settings.threshold = json.value("threshold", 0.0f);
}

ANRWatchDog::WatchDogSettings ANRWatchDog::Settings() {
  // The fallback is switched off, so without a usable record the feature stays off.
  return RemoteConfigManager::TryToGetAndConvertJSON(RemoteConfigKey, WatchDogSettings(false, IdealWatchDogThreshold));
}

bool ANRWatchDog::Enabled() { return Settings().enabled; }

float ANRWatchDog::WatchDogThreshold() {
  const float threshold = Settings().threshold;
  // Zero passes and the upper bound does not: 4.99 is returned as it is, while 5 or -1 leads to
  // the warning and 4.
  if (threshold >= 0 && threshold < AndroidANRThreshold) return threshold;
  LogManager::LogWarning(fmt::format(
      "You are trying to set an invalid threshold value through remote config. Set a number between 0f and {0}f. "
      "A value of {1} has been forced to preserve functionality. To disable this feature entirely set the enabled "
      "flag to false.",
      AndroidANRThreshold, IdealWatchDogThreshold));
  return IdealWatchDogThreshold;
}

void ANRWatchDog::SetTimeOutThreshHold(float threshold) { platform::HangWatchdog::Current().SetTimeout(threshold); }

void ANRWatchDog::CheckIfPreviousSessionHadAnANR() {
  const std::string stackTrace = platform::HangWatchdog::Current().StoredStackTrace();
  if (!stackTrace.empty()) Velkrin::LogANR(stackTrace);
}

void ANRWatchDog::Start() { StartRoutine(StartRoutineBody(), "ANRWatchDog.Start"); }

engine::Routine ANRWatchDog::StartRoutineBody() {
  engine::Until ready = RemoteConfigManager::WaitUntilReady();
  co_await ready;
  if (!Enabled()) {
    // Leaving here keeps the watchdog's limit untouched and its stored trace unread.
    Destroy();
    co_return;
  }
  SetTimeOutThreshHold(WatchDogThreshold());
  CheckIfPreviousSessionHadAnANR();
}
