#include "economy/daily_bonus_system.h"

#include <optional>

#include "engine/clock.h"
#include "engine/stored_settings.h"

namespace {

constexpr std::int64_t kSecondsUntilDue = 60;

std::optional<engine::DateTime>& StartTime() {
  static std::optional<engine::DateTime> startTime;
  return startTime;
}

engine::DateTime UtcNow() { return engine::DateTime::FromSystemTime(engine::Clock::UtcNow()); }

}  // namespace

void DailyBonusSystem::CheckBonusValidity() {}

void DailyBonusSystem::OnBonusAwarded() { awardBonus_ = false; }

engine::DateTime DailyBonusSystem::BonusValidStartTime() {
  if (StartTime()) return *StartTime();
  if (engine::StoredSettings::HasKey(StartTimeKey))
    return engine::DateTime::FromUnixSeconds(engine::StoredSettings::GetInt(StartTimeKey));
  return UtcNow();
}

bool DailyBonusSystem::IsBonusReady() { return UtcNow() >= BonusValidStartTime(); }

engine::TimeSpan DailyBonusSystem::TimeRemaining() { return BonusValidStartTime() - UtcNow(); }

void DailyBonusSystem::SaveCurrentTime() {
  const std::int64_t start = UtcNow().ToUnixSeconds() + kSecondsUntilDue;
  StartTime() = engine::DateTime::FromUnixSeconds(start);
  engine::StoredSettings::SetInt(StartTimeKey, static_cast<int>(start));
}

std::int32_t DailyBonusSystem::GetSavedDailyStreak() { return engine::StoredSettings::GetInt(DailyStreakKey, 1); }

void DailyBonusSystem::SaveDailyStreak() { engine::StoredSettings::SetInt(DailyStreakKey, dailyStreak_); }

void DailyBonusSystem::ResetForTests() {
  awardBonus_ = false;
  dailyStreak_ = 1;
  StartTime().reset();
}
