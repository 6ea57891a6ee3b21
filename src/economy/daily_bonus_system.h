#pragma once

#include <cstdint>

#include "engine/formats.h"

// The daily bonus clock. No bonus clock runs yet: a bonus is due when something marks it (the
// developer tools, tests) or when the window stored with the last payment has opened; the
// check never clears the mark. Main thread only.
class DailyBonusSystem {
public:
  static constexpr const char* StartTimeKey = "unix_daily_bonus";
  static constexpr const char* DailyStreakKey = "daily_bonus_daystreak";

  // Decides whether a bonus is due and its day streak.
  static void CheckBonusValidity();
  // A daily bonus is due.
  static bool AwardBonus() { return awardBonus_; }
  static void SetAwardBonus(bool due) { awardBonus_ = due; }
  static std::int32_t DailyStreak() { return dailyStreak_; }
  static void SetDailyStreak(std::int32_t streak) { dailyStreak_ = streak; }
  // The bonus was collected: it is no longer due.
  static void OnBonusAwarded();

  // The start time of the next bonus (UTC): the one set this run, else the stored one, else now.
  static engine::DateTime BonusValidStartTime();
  // Now (UTC) has reached the start time.
  static bool IsBonusReady();
  // Start time minus now; negative once ready.
  static engine::TimeSpan TimeRemaining();
  // Makes the bonus start a minute from now and stores that time as Unix seconds.
  static void SaveCurrentTime();
  // The stored streak, 1 when none is stored.
  static std::int32_t GetSavedDailyStreak();
  static void SaveDailyStreak();

  static void ResetForTests();

private:
  static inline bool awardBonus_ = false;
  static inline std::int32_t dailyStreak_ = 1;
};
