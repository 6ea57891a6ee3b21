/*
 * Keeps the start of the current bonus window and the day streak in static members backed by
 * stored settings. CheckBonusValidity loads them and decides whether a bonus is due; the payment
 * then goes through AwardAndAdvance, and OnBonusAwarded closes the bonus. advancedThisBonus_ links
 * the last two, so the next window is not saved twice.
 */
#include "economy/daily_bonus_system.h"

#include <string>

#include "economy/credit_manager.h"
#include "economy/timer_utils.h"
#include "engine/stored_settings.h"
#include "shell/log_manager.h"

using engine::StoredSettings;
using std::chrono::hours;

namespace {

TimerUtils::TimePoint Now() { return engine::Clock::UtcNow(); }

constexpr hours WindowOpensAfterMidnight{8};

}  // namespace

void DailyBonusSystem::CheckBonusValidity() {
  if (StoredSettings::HasKey(StartTimeKey)) {
    TimePoint start = TimerUtils::ToDateTimeFromUnix(StoredSettings::GetInt(StartTimeKey));
    // Times stored before the reset moved to 08:00 UTC were eight hours early.
    if (!StoredSettings::HasKey(ResetFixKey)) start += WindowOpensAfterMidnight;
    startTime_ = start;
    dailyStreak_ = GetSavedDailyStreak();
    if (IsBonusReady()) {
      awardBonus_ = true;
      // The streak grows only within one day of the window's opening. Opened on 4 March at 08:00,
      // it still counts at 08:00 on 5 March; later it restarts at 1.
      dailyStreak_ = IsWithinDailyStreakTime() ? dailyStreak_ + 1 : 1;
    } else {
      LogManager::Log("Daily bonus in " + std::to_string(TimeRemaining().count()) + " s");
    }
  } else {
    FirstRunInitialisation();
    awardBonus_ = true;
  }
  if (awardBonus_) advancedThisBonus_ = false;
  initialized_ = true;
}

void DailyBonusSystem::FirstRunInitialisation() {
  startTime_ = TimerUtils::StartOfUtcDay(Now()) + WindowOpensAfterMidnight;
  StoredSettings::SetInt(ResetFixKey, 1);
  if (StoredSettings::HasKey(LegacyStreakKey)) {
    dailyStreak_ = StoredSettings::GetInt(LegacyStreakKey, 0) + 1;
    // The old key is deleted only in SaveNextTime, so a run that ends before then finds it again.
    deleteLegacyStreak_ = true;
  } else {
    dailyStreak_ = GetSavedDailyStreak();
  }
}

std::int32_t DailyBonusSystem::GetSavedDailyStreak() { return StoredSettings::GetInt(DailyStreakKey, 1); }

void DailyBonusSystem::SaveDailyStreak() { StoredSettings::SetInt(DailyStreakKey, dailyStreak_); }

void DailyBonusSystem::AwardAndAdvance(std::int64_t coins) {
  StoredSettings::Transaction transaction;
  CreditManager::AddCoins(coins);
  SaveNextTime();
  advancedThisBonus_ = true;
}

void DailyBonusSystem::OnBonusAwarded() {
  if (!advancedThisBonus_) SaveNextTime();
  advancedThisBonus_ = false;
  awardBonus_ = false;
}

void DailyBonusSystem::SaveNextTime() {
  StoredSettings::Transaction transaction;
  // Counted from today, not from the last window, so missed days do not pile up. A payment on 4
  // March at 15:00 opens the next window on 5 March at 08:00.
  startTime_ = TimerUtils::StartOfUtcDay(Now()) + std::chrono::days(1) + WindowOpensAfterMidnight;
  StoredSettings::SetInt(StartTimeKey, TimerUtils::ToUnixTimestamp(*startTime_));
  StoredSettings::SetInt(ResetFixKey, 1);
  SaveDailyStreak();
  if (deleteLegacyStreak_) {
    StoredSettings::DeleteKey(LegacyStreakKey);
    deleteLegacyStreak_ = false;
  }
  StoredSettings::Save();
}

DailyBonusSystem::TimePoint DailyBonusSystem::BonusValidEndTime() {
  return startTime_ ? *startTime_ + std::chrono::days(1) : TimePoint::min();
}

bool DailyBonusSystem::IsBonusReady() { return startTime_ && Now() >= *startTime_; }

// Both ends are inclusive.
bool DailyBonusSystem::IsWithinDailyStreakTime() { return IsBonusReady() && Now() <= BonusValidEndTime(); }

std::chrono::seconds DailyBonusSystem::TimeRemaining() {
  // Without a start time the wait reads as endless, not as ready.
  if (!startTime_) return std::chrono::seconds::max();
  return std::chrono::duration_cast<std::chrono::seconds>(*startTime_ - Now());
}

engine::Routine DailyBonusSystem::WaitForInitialisation(std::function<void()> callback) {
  co_await engine::Until([] { return startTime_.has_value(); });
  if (callback) callback();
}

void DailyBonusSystem::SaveCurrentTime() {
  startTime_ = Now() + std::chrono::seconds(60);
  StoredSettings::SetInt(StartTimeKey, TimerUtils::ToUnixTimestamp(*startTime_));
}

void DailyBonusSystem::ResetForTests() {
  initialized_ = false;
  awardBonus_ = false;
  dailyStreak_ = 1;
  startTime_.reset();
  deleteLegacyStreak_ = false;
  advancedThisBonus_ = false;
}
