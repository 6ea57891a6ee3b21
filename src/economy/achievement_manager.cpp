/*
 * Takes each configured achievement from locked, through counted stages, to unlocked and finally
 * collected, keeping that progress in stored settings and not in the record objects. An unlock
 * call passes the enabled check, finds its record in the AchievementsConfig table, counts a stage,
 * and raises the event only when that stage opens the lock. Collecting is a separate later step,
 * which pays through CreditManager. The records hold configuration and key names, so their methods
 * can be const and still change state.
 */
#include "economy/achievement_manager.h"

#include <cstdint>

#include "economy/credit_manager.h"
#include "engine/stored_settings.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/velkrin.h"
#include "shell/app_constants.h"

namespace {

using engine::StoredSettings;
using Achievement = AchievementManager::Achievement;
using Information = AchievementManager::AchievementInformation;

// Empty means the normal rule in Enabled decides; a held value replaces that rule entirely,
// contests included.
std::optional<bool>& EnabledOverride() {
  static std::optional<bool> forced;
  return forced;
}

// The pointer leads into the map itself, so it lasts only as long as the entry does. Null is how
// callers learn that an achievement is not configured.
const Information* Find(Achievement achievement) {
  const auto& table = AchievementsConfig::Achievements();
  const auto found = table.find(achievement);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

// The stored value reads the opposite way to its key name: UnlockStage writes 1 to unlock, and any
// nonzero value counts as unlocked.
bool Information::Locked() const { return StoredSettings::GetInt(lockedKey, 0) == 0; }

// Nothing is stored until the first stage is counted, so until then the answer follows the table's
// current total.
int Information::StagesLeftToUnlock() const {
  return StoredSettings::GetInt(stagesToUnlockKey, TotalStagesToUnlock);
}

void Information::SetStagesLeftToUnlock(int stages) const { StoredSettings::SetInt(stagesToUnlockKey, stages); }

// The stored flag means "collected", so 0 or absent leaves the reward open. A fresh unlock
// therefore needs no write here to make its reward available.
bool Information::CoinCollectionAvailable() const {
  return !Locked() && StoredSettings::GetInt(coinCollectionAvailableKey, 0) == 0;
}

void Information::SetCoinCollectionAvailable(bool available) const {
  StoredSettings::SetInt(coinCollectionAvailableKey, available ? 0 : 1);
}

bool Information::IsCoinRelated() const {
  return AchievementValue == Achievement::Stacks || AchievementValue == Achievement::Brasswell ||
         AchievementValue == Achievement::MrHouse;
}

// With 3 stages the count goes 3, 2, 1, and the third call sets the flag and leaves the count at
// 1. A stored 0 or negative count also unlocks on the next call.
void Information::UnlockStage(bool bypassStages) const {
  if (!Locked()) return;
  const int left = StagesLeftToUnlock();
  if (bypassStages || left < 2)
    StoredSettings::SetInt(lockedKey, 1);
  else
    SetStagesLeftToUnlock(left - 1);
}

// An achievement that is still locked keeps the stages it has already counted. One that is
// unlocked but uncollected loses its reward here, because the collected flag is set either way.
void Information::ReLock() const {
  if (Locked()) return;
  StoredSettings::Transaction transaction;
  StoredSettings::SetInt(lockedKey, 0);
  SetStagesLeftToUnlock(TotalStagesToUnlock);
  SetCoinCollectionAvailable(false);
}

bool Information::CollectCoins() const {
  if (Locked() || !CoinCollectionAvailable()) return false;
  // In 64 bits: a large remote multiplier must not wrap the reward negative.
  const std::int64_t coins = static_cast<std::int64_t>(Reward) * AppConstants::AchievementRewardMultiplier;
  {
    // The flag and the coins belong together: a flag saved alone would lose the reward, and coins
    // saved alone would let it be paid again.
    StoredSettings::Transaction transaction;
    SetCoinCollectionAvailable(false);
    CreditManager::AddCoins(coins);
  }
  // Reports the base Reward, before the multiplier: with a reward of 500 and a multiplier of 2,
  // 1000 coins are added and 500 is logged.
  Velkrin::LogAchievementBonusCollect(AchievementManager::NameOf(AchievementValue), Reward);
  return true;
}

bool AchievementManager::Enabled() {
  if (EnabledOverride()) return *EnabledOverride();
  return AppConstants::FeatureEnabled::Achievements() && !ContestController::InContest();
}

void AchievementManager::SetEnabled(std::optional<bool> enabled) { EnabledOverride() = enabled; }

void AchievementManager::UnlockAchievement(Achievement achievement, bool forceUnlock) {
  // The bingo card's achievement counts even during a contest or with the feature off.
  if (!Enabled() && achievement != Achievement::BellquistMaster) return;
  const Information* record = Find(achievement);
  // An achievement that is already unlocked stops here, so repeated triggers neither log nor raise
  // the event again.
  if (!record || !record->Locked()) return;
  record->UnlockStage(forceUnlock);
  // Still locked after counting means that stages remain, so there is nothing to announce yet.
  if (record->Locked()) return;
  Velkrin::LogAchievementComplete(record->Title);
  OnAchievementUnlocked().Raise(achievement);
}

void AchievementManager::ReLockAchievement(Achievement achievement) {
  if (!Enabled()) return;
  if (const Information* record = Find(achievement)) record->ReLock();
}

const Information* AchievementManager::GetAchievementInformation(Achievement achievement) { return Find(achievement); }

// Not the exact opposite of IsUnlocked: without an entry both return false, so neither can be
// derived by negating the other.
bool AchievementManager::GetLockedState(Achievement achievement) {
  const Information* record = Find(achievement);
  return record && record->Locked();
}

bool AchievementManager::IsUnlocked(Achievement achievement) {
  const Information* record = Find(achievement);
  return record && !record->Locked();
}

std::string AchievementManager::GetSpriteAssetPath(const Information* record) {
  return record ? record->AddressablePath : std::string{};
}

// The map sorts by enum value, which gives the order of the list. The pointers refer to the
// table's own entries, not to copies.
std::vector<const Information*> AchievementManager::ReturnAchievementInformations() {
  std::vector<const Information*> records;
  for (const auto& [achievement, record] : AchievementsConfig::Achievements()) records.push_back(&record);
  return records;
}

int AchievementManager::GetAmountOfAchievementsWithAvailableCollections() {
  int count = 0;
  for (const auto& [achievement, record] : AchievementsConfig::Achievements())
    if (record.CoinCollectionAvailable()) ++count;
  return count;
}

int AchievementManager::ReturnCoinsNeededForAchievement(Achievement achievement) {
  // These goals match the balance limits in AchievementTracker::CheckCredits, so change both
  // together. Achievements without a coin goal get 1.
  switch (achievement) {
    case Achievement::Stacks: return 10000;
    case Achievement::Brasswell: return 100000;
    case Achievement::MrHouse: return 1000000;
    default: return 1;
  }
}

int AchievementManager::ReturnCoinsNeededForAchievement(const Information& record) {
  return ReturnCoinsNeededForAchievement(record.AchievementValue);
}

void AchievementManager::UnlockLevelUpAchievements() {
  UnlockAchievement(Achievement::Noobie);
  UnlockAchievement(Achievement::InItToWinIt);
  UnlockAchievement(Achievement::CardavelStar);
}

void AchievementManager::UnlockOpenAchievementStage() {
  UnlockAchievement(Achievement::UpAndComer);
  UnlockAchievement(Achievement::KwRegular);
}

// Changes only the total. A stage count that is already stored stays as it is, so the new total
// shows in StagesLeftToUnlock only while none is stored.
void AchievementManager::Configure(Achievement achievement, int stages) {
  auto& table = AchievementsConfig::Achievements();
  const auto found = table.find(achievement);
  if (found != table.end()) found->second.TotalStagesToUnlock = stages;
}

const char* AchievementManager::NameOf(Achievement achievement) {
  // Indexed by enum value, so the order must follow the enum, and a new achievement needs a name
  // here as well as a larger AchievementCount.
  static constexpr const char* names[AchievementCount] = {
      "Rookie", "UpAndComer", "KwRegular", "BuyIn", "AnteUp", "LongHaul", "LivingLegend",
      "OnYourAGame", "Noobie", "InItToWinIt", "CardavelStar", "PairOfQueens", "ToiletFlush",
      "AcesUp", "Ducks", "Kicker", "TheNuts", "UnderDog", "PocketRockets", "PocketPair", "BigBet",
      "CGame", "ColdDeck", "OffSuit", "PotHead", "Grind", "TimeBank", "Stacks", "Brasswell",
      "MrHouse", "DenomDemon", "BellquistMaster"};
  const int index = static_cast<int>(achievement);
  return index >= 0 && index < AchievementCount ? names[index] : "";
}

engine::Event<Achievement>& AchievementManager::OnAchievementUnlocked() {
  static engine::Event<Achievement> event;
  return event;
}

// The table is restored first so that the loop deletes the keys of the shipped entries. Clearing
// the event drops its subscribers, so a test must subscribe after this call.
void AchievementManager::ResetForTests() {
  EnabledOverride().reset();
  AchievementsConfig::ResetForTests();
  for (const auto& [achievement, record] : AchievementsConfig::Achievements())
    for (const std::string* key : {&record.lockedKey, &record.stagesToUnlockKey, &record.coinCollectionAvailableKey})
      StoredSettings::DeleteKey(*key);
  OnAchievementUnlocked().Clear();
}
