#include "economy/daily_bonus_system.h"

#include <chrono>

#include "engine/clock.h"
#include "engine/stored_settings.h"

namespace {
constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
}

// Until the bonus clock comes: a bonus is also due once the window that the last payment stored
// has opened, with the stored streak carried on inside a day of it.
void DailyBonusSystem::CheckBonusValidity() {
  using engine::StoredSettings;
  if (!StoredSettings::HasKey("unix_daily_bonus")) return;
  const std::int64_t opens = StoredSettings::GetInt("unix_daily_bonus", 0);
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
  if (now < opens) return;
  const int saved = StoredSettings::GetInt("daily_bonus_daystreak", 1);
  dailyStreak_ = now <= opens + SecondsPerDay ? saved + 1 : 1;
  awardBonus_ = true;
}

void DailyBonusSystem::OnBonusAwarded() { awardBonus_ = false; }

void DailyBonusSystem::ResetForTests() {
  awardBonus_ = false;
  dailyStreak_ = 1;
}
