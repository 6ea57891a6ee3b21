#include "economy/daily_bonus_system.h"

void DailyBonusSystem::CheckBonusValidity() {}

void DailyBonusSystem::OnBonusAwarded() { awardBonus_ = false; }

void DailyBonusSystem::ResetForTests() {
  awardBonus_ = false;
  dailyStreak_ = 1;
}
