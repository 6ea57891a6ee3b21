#include "economy/daily_bonus_system.h"

#include <chrono>
#include <optional>

#include "engine/clock.h"
#include "engine/stored_settings.h"

namespace {

constexpr std::int64_t kSecondsUntilDue = 60;
constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

std::optional<engine::DateTime>& StartTime() {
  static std::optional<engine::DateTime> startTime;
  return startTime;
}

engine::DateTime UtcNow() { return engine::DateTime::FromSystemTime(engine::Clock::UtcNow()); }

}  // namespace

// Until the bonus clock comes: a bonus is also due once the window that the last payment stored
// has opened, with the stored streak carried on inside a day of it.
void DailyBonusSystem::CheckBonusValidity() {
  using engine::StoredSettings;
  if (!StoredSettings::HasKey(StartTimeKey)) return;
  const std::int64_t opens = StoredSettings::GetInt(StartTimeKey, 0);
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
  if (now < opens) return;
  const int saved = StoredSettings::GetInt(DailyStreakKey, 1);
  dailyStreak_ = now <= opens + SecondsPerDay ? saved + 1 : 1;
  awardBonus_ = true;
}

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
