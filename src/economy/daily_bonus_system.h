#pragma once

#include <cstdint>

// The daily bonus clock. No bonus clock runs yet: a bonus is due when something marks it (the
// developer tools, tests) or when the window stored with the last payment has opened; the
// check never clears the mark. Main thread only.
class DailyBonusSystem {
public:
  // Decides whether a bonus is due and its day streak.
  static void CheckBonusValidity();
  // A daily bonus is due.
  static bool AwardBonus() { return awardBonus_; }
  static void SetAwardBonus(bool due) { awardBonus_ = due; }
  static std::int32_t DailyStreak() { return dailyStreak_; }
  static void SetDailyStreak(std::int32_t streak) { dailyStreak_ = streak; }
  // The bonus was collected: it is no longer due.
  static void OnBonusAwarded();

  static void ResetForTests();

private:
  static inline bool awardBonus_ = false;
  static inline std::int32_t dailyStreak_ = 1;
};
