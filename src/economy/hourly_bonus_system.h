#pragma once

// The hourly bonus clock. No periodic check runs yet, so a bonus is ready only once the developer
// tools made it valid.
class HourlyBonusSystem {
public:
  static constexpr const char* ValidTimeKey = "unix_hourly_bonus";

  // A valid-from time is known and now (UTC) has reached it.
  static bool IsBonusReady();
  // Runs the hourly bonus check now; with no clock there is nothing to check.
  static void CheckBonus() {}
  // Makes the bonus valid from now and stores that time as Unix seconds.
  static void SetValidNow();
  static void ResetForTests();
};
