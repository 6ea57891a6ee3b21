/*
 * Adds experience to the current user's record, works out the level it reaches and pays that
 * level's coins. Storing and announcing are separate steps: StoreXP writes everything and returns
 * a Gain, and Announce turns that into events, telemetry and achievements. Handlers therefore run
 * when the new level and balance are already in the record. The class keeps no player data of its
 * own; the level table comes from XPLevelProgression on each call.
 */
#include "economy/xp_manager.h"

#include <algorithm>
#include <limits>

#include "economy/achievement_manager.h"
#include "economy/credit_manager.h"
#include "economy/xp_level_progression.h"
#include "engine/stored_settings.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"

namespace {

int ClampToInt(std::int64_t value) {
  // The type is spelled out because the int limits and the 64-bit value would not deduce one
  // common type.
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

int XPManager::UserXP() { return FederatedUserSystem::GetUser().xp; }

void XPManager::SetUserXP(int xp) { FederatedUserSystem::GetUser().SetXP(xp); }

int XPManager::UserLevel() { return FederatedUserSystem::GetUser().level; }

void XPManager::SetUserLevel(int level) { FederatedUserSystem::GetUser().SetLevel(level); }

void XPManager::AddXP(int amount) { Announce(StoreXP(amount)); }

XPManager::Gain XPManager::StoreXP(int amount) {
  const XPLevelProgression* table = XPLevelProgression::Instance();
  // Judged on the XP before the award, so the award that crosses the maximum is still stored in
  // full: 12700800 + 100 keeps 12700900. Later awards return an empty Gain, which Announce
  // ignores.
  if (table && table->IsXpMaxed(UserXP())) return {};
  // Summed in 64 bits so a huge award caps the 32-bit record instead of wrapping it.
  const int newXp = ClampToInt(static_cast<std::int64_t>(UserXP()) + amount);
  // Without a table there is no level to reach; the experience is still kept.
  if (!table) {
    SetUserXP(newXp);
    return {true, newXp, 0};
  }
  const int newLevel = table->GetLevelNumberForXP(newXp);
  // Strictly less, so a stored level is neither lowered nor paid for again here.
  const bool levelUp = UserLevel() < newLevel;
  std::int64_t levelCoins = 0;
  {
    // StoreLevel opens its own transaction inside this one, so XP, level and coins are stored
    // together.
    engine::StoredSettings::Transaction transaction;
    SetUserXP(newXp);
    if (levelUp) levelCoins = StoreLevel(newLevel);
  }
  return {true, std::min(newXp, ClampToInt(table->GetMaxXP())), levelUp ? newLevel : 0, levelCoins};
}

void XPManager::Announce(const Gain& gain) {
  if (!gain.stored) return;
  // Raised for an award of 0 as well, since it still counts as stored.
  XPChanged.Raise(gain.shownXp);
  if (gain.newLevel > 0) AnnounceLevel(gain.newLevel);
}

// Makes no comparison with the current level, so a repeated call pays the row's coins again.
// StoreXP does compare before it stores a level.
void XPManager::LevelUp(int newLevel) {
  StoreLevel(newLevel);
  AnnounceLevel(newLevel);
}

std::int64_t XPManager::StoreLevel(int newLevel) {
  const XPLevelProgression* table = XPLevelProgression::Instance();
  const XPLevelData* row = table ? table->GetDataForLevel(newLevel) : nullptr;
  // The level and its coins commit together: a kill, or a dialog that never closes, can
  // neither keep the level without its coins nor pay them twice.
  engine::StoredSettings::Transaction transaction;
  SetUserLevel(newLevel);
  // A level without a row is still stored, but pays nothing.
  const std::int64_t coins = row && row->coinPayout > 0 ? row->coinPayout : 0;
  if (coins > 0) CreditManager::AddCoins(coins);
  return coins;
}

void XPManager::AnnounceLevel(int newLevel) {
  LevelChanged.Raise(newLevel);
  Velkrin::LogLevelUpPlayer(newLevel);
  AchievementManager::UnlockLevelUpAchievements();
}

const XPLevelData* XPManager::GetCurrentLevelData() {
  const XPLevelProgression* table = XPLevelProgression::Instance();
  return table ? table->GetDataForLevel(UserLevel()) : nullptr;
}

std::int64_t XPManager::GetXpLeftForLevelUp() {
  const XPLevelProgression* table = XPLevelProgression::Instance();
  const std::int64_t next = table ? table->GetXpRequirementForLevel(UserLevel() + 1) : 0;
  // At level 7 with 3300 XP, level 8 starts at 5030, which leaves 1730.
  return next - UserXP();
}

std::int64_t XPManager::GetPayoutForLevelUp() {
  const XPLevelProgression* table = XPLevelProgression::Instance();
  const XPLevelData* next = table ? table->GetDataForLevel(UserLevel() + 1) : nullptr;
  return next ? next->coinPayout : 0;
}

float XPManager::GetLevelPercentage(int /*xp*/) {
  const XPLevelProgression* table = XPLevelProgression::Instance();
  // The level is derived from the XP, not from the stored level: 530 XP gives 50.
  return table ? 100.0f * table->GetLevelUpProgressForXP(UserXP()) : 0.0f;
}

void XPManager::ResetForTests() {
  // The events are static and outlive a test, so its handlers must be dropped.
  XPChanged.Clear();
  LevelChanged.Clear();
}
