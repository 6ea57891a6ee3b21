#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/clock.h"
#include "engine/routine.h"

// The daily bonus clock: one window per UTC day, opening at 08:00 UTC, and the player's streak
// of consecutive days. It pays nothing itself; the wheel pays through AwardAndAdvance, which
// saves the next window and the streak in the same transaction as the coins, so a kill between
// the payment and the end of the bonus screen never owes the bonus again. Main thread only.
class DailyBonusSystem {
public:
  using TimePoint = engine::Clock::TimePoint;

  static constexpr const char* StartTimeKey = "unix_daily_bonus";
  static constexpr const char* DailyStreakKey = "daily_bonus_daystreak";
  static constexpr const char* LegacyStreakKey = "daily_bonus_streak";
  static constexpr const char* ResetFixKey = "daily_bonus_us_reset_fix";

  // Loads or starts the daily state and decides whether a bonus is due and its streak.
  static void CheckBonusValidity();
  static bool Initialized() { return initialized_; }
  // A daily bonus is due and has not been paid yet in this run.
  static bool AwardBonus() { return awardBonus_; }
  static void SetAwardBonus(bool due) { awardBonus_ = due; }
  static std::int32_t DailyStreak() { return dailyStreak_; }
  // In memory only; SaveDailyStreak stores it.
  static void SetDailyStreak(std::int32_t streak) { dailyStreak_ = streak; }
  static std::int32_t GetSavedDailyStreak();
  static void SaveDailyStreak();

  // Pays the bonus and, in one transaction with it, stores the next window and the streak.
  static void AwardAndAdvance(std::int64_t coins);
  // The bonus screen has finished. A payment made through AwardAndAdvance saved everything
  // already; when nothing was paid through it the next window is saved here.
  static void OnBonusAwarded();

  // Minimum value until the first check of the run.
  static TimePoint BonusValidStartTime() { return startTime_.value_or(TimePoint::min()); }
  static TimePoint BonusValidEndTime();
  static bool IsBonusReady();
  static bool IsWithinDailyStreakTime();
  // Negative once ready.
  static std::chrono::seconds TimeRemaining();
  // Runs callback once the start time is known.
  static engine::Routine WaitForInitialisation(std::function<void()> callback);
  // Developer panels: the next window opens a minute from now.
  static void SaveCurrentTime();

  static void ResetForTests();

private:
  static void FirstRunInitialisation();
  static void SaveNextTime();

  static inline bool initialized_ = false;
  static inline bool awardBonus_ = false;
  static inline std::int32_t dailyStreak_ = 1;
  static inline std::optional<TimePoint> startTime_;
  static inline bool deleteLegacyStreak_ = false;
  static inline bool advancedThisBonus_ = false;
};
