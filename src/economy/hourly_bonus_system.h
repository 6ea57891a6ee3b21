#pragma once

#include <chrono>
#include <optional>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/event.h"

// The hourly bonus clock: the moment from which the next hourly bonus may be collected,
// re-checked every minute while the component lives. Its state is class-wide so the buttons
// and control panels can ask without a reference. Main thread only.
class HourlyBonusSystem : public engine::Component {
public:
  using TimePoint = engine::Clock::TimePoint;

  static constexpr const char* UnixTimestampKey = "unix_hourly_bonus";
  static constexpr const char* AppRatingKey = "app_rating";  // written by the rating prompt
  static constexpr float RepeatSeconds = 60.0f;

  static HourlyBonusSystem* Instance() { return instance_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Runs the check on the live clock; nothing without one.
  static void CheckBonus();
  void CheckBonusValidity();

  static std::optional<TimePoint> BonusValidFromTime() { return validFrom_; }
  static bool IsBonusReady();
  // The full interval while the valid-from time is unknown.
  static std::chrono::seconds TimeRemaining();
  // Consumes a ready bonus and restarts the interval; false when not ready. The caller pays,
  // inside its own settings transaction so the payment and the new interval commit together.
  static bool CollectBonus();
  static bool IsRateUsBonusReady();
  // Developer panel: ready now; the repeat stops for the run.
  static void SetValidNow();

  static engine::Event<>& OnBonusReady();
  static engine::Event<>& OnBonusClaimed();

  static void ResetForTests();

private:
  static void SaveNextTime(bool firstTime);
  void StartRepeat();
  void StopRepeat();

  static inline HourlyBonusSystem* instance_ = nullptr;
  static inline std::optional<TimePoint> validFrom_;
};
