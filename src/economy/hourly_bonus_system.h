#pragma once

// The hourly bonus clock. No bonus clock runs yet, so no hourly bonus is ever ready.
class HourlyBonusSystem {
public:
  static bool IsBonusReady() { return false; }
  // Runs the hourly bonus check now; with no clock there is nothing to check.
  static void CheckBonus() {}
};
