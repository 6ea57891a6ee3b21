#pragma once

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/routine.h"

// Sets the hang watchdog's limit from remote configuration once it is ready, and reports a hang
// that the watchdog recorded in the previous run. With the feature off it removes itself; the
// watchdog runs on regardless.
class ANRWatchDog : public engine::Component {
public:
  static constexpr const char* RemoteConfigKey = "anr_watchdog";
  // The platform's own limit: a threshold must stay below it.
  static constexpr float AndroidANRThreshold = 5.0f;
  static constexpr float IdealWatchDogThreshold = 4.0f;

  struct WatchDogSettings {
    WatchDogSettings() = default;
    WatchDogSettings(bool enabled, float threshold) : enabled(enabled), threshold(threshold) {}
    bool enabled = false;
    float threshold = 0;
  };

  static bool Enabled();
  // The remote threshold when it is at least 0 and below 5 seconds; otherwise a warning and 4.
  static float WatchDogThreshold();
  static void SetTimeOutThreshHold(float threshold);
  static void CheckIfPreviousSessionHadAnANR();

  void Start() override;

private:
  static WatchDogSettings Settings();
  engine::Routine StartRoutineBody();
};

void from_json(const nlohmann::json& json, ANRWatchDog::WatchDogSettings& settings);
