/*
 * Checks the shipped achievement table, stage counting, the contest rule, reward payment and the
 * tracker-facing unlock groups against real stored settings and credits. The fixture forces the
 * feature on and records each raised unlock, so tests can compare events with stored state.
 * Several expectations depend on shipped values, such as the Rookie reward of 500, and must change
 * along with the table.
 */
#include "economy/achievement_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "economy/economy_test_fixture.h"
#include "services/gameserver/contest_controller.h"

namespace {

using Achievement = AchievementManager::Achievement;

// Starts each test with the shipped table, no stored progress and no contest, and collects the
// unlock events in the order they are raised.
class AchievementManagerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    // Must come before SetEnabled and Subscribe below, since it clears both the override and the
    // event's subscribers.
    AchievementManager::ResetForTests();
    ContestController::ResetForTests();
    AchievementManager::SetEnabled(true);
    subscription = AchievementManager::OnAchievementUnlocked().Subscribe(
        [this](Achievement achievement) { unlocked.push_back(achievement); });
  }
  void TearDown() override {
    // Dropped first, because the callback writes to this fixture's vector.
    subscription.Reset();
    AchievementManager::ResetForTests();
    ContestController::ResetForTests();
    EconomyTest::TearDown();
  }
  // Dereferences without a check, so use it only for achievements that have an entry; PotHead has
  // none.
  static const AchievementManager::AchievementInformation& Record(Achievement achievement) {
    return *AchievementManager::GetAchievementInformation(achievement);
  }
  static int EventCount(const std::string& name) {
    int count = 0;
    for (const auto& event : EconomyTest::Analytics()->events) count += event.name == name;
    return count;
  }

  std::vector<Achievement> unlocked;
  engine::Subscription subscription;
};

TEST_F(AchievementManagerTest, ShippedTableHasEveryTriggeredAchievementWithRisingRewards) {
  const auto records = AchievementManager::ReturnAchievementInformations();
  // The enum has 32 values and PotHead has no entry, which leaves 31.
  ASSERT_EQ(records.size(), 31u);
  EXPECT_EQ(AchievementManager::GetAchievementInformation(Achievement::PotHead), nullptr);
  std::set<std::string> keys;
  // Starts below Rookie's value of 0 so that the first strict comparison passes. Strictly rising
  // values also rule out duplicates.
  int previous = -1;
  for (const auto* record : records) {
    EXPECT_GT(static_cast<int>(record->AchievementValue), previous);
    previous = static_cast<int>(record->AchievementValue);
    EXPECT_GE(record->TotalStagesToUnlock, 1);
    EXPECT_GT(record->Reward, 0);
    EXPECT_FALSE(record->Title.empty());
    // All keys go into one set, so a key shared between two achievements, or between two uses in
    // one achievement, fails here.
    for (const auto* key : {&record->lockedKey, &record->stagesToUnlockKey, &record->coinCollectionAvailableKey})
      EXPECT_TRUE(keys.insert(*key).second) << *key;
    // Compares every pair: an achievement that needs more stages may not pay less than one that
    // needs fewer.
    for (const auto* other : records) {
      if (other->TotalStagesToUnlock > record->TotalStagesToUnlock) {
        EXPECT_GE(other->Reward, record->Reward);
      }
    }
  }
  EXPECT_EQ(Record(Achievement::Rookie).lockedKey, "Rookie Locked State.");
  EXPECT_EQ(Record(Achievement::LivingLegend).TotalStagesToUnlock, 100000);
}

TEST_F(AchievementManagerTest, EachStageIsCountedOnceAndTheLastUnlocksOnce) {
  // Set before any stage is stored, so counting starts from 3: the calls leave 2, then 1, then
  // unlock, and the fourth finds it unlocked and does nothing.
  AchievementManager::Configure(Achievement::PocketPair, 3);
  const auto& record = Record(Achievement::PocketPair);
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  EXPECT_EQ(engine::StoredSettings::GetInt(record.stagesToUnlockKey), 2);
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  EXPECT_EQ(engine::StoredSettings::GetInt(record.stagesToUnlockKey), 1);
  EXPECT_TRUE(record.Locked());
  EXPECT_TRUE(unlocked.empty());
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  EXPECT_EQ(unlocked, std::vector<Achievement>{Achievement::PocketPair});
  EXPECT_EQ(EventCount("LogAchievementComplete"), 1);
  // The completion event carries the display title with its space, not the enum name PocketPair.
  EXPECT_EQ(EconomyTest::Analytics()->events.back().parameters.at("achievementName"), "Pocket Pair");
}

TEST_F(AchievementManagerTest, ForcingUnlocksAtOnce) {
  // Five stages make the forced call meaningful, since with one stage a plain call would unlock
  // too.
  AchievementManager::Configure(Achievement::BigBet, 5);
  AchievementManager::UnlockAchievement(Achievement::BigBet, true);
  EXPECT_TRUE(AchievementManager::IsUnlocked(Achievement::BigBet));
}

TEST_F(AchievementManagerTest, ContestsStopEverythingButTheBingoAchievement) {
  // The override from SetUp would hide the contest check, so it is removed and the feature is
  // switched on through the configuration instead.
  AchievementManager::SetEnabled(std::nullopt);
  AppConstants::Configure(AppConfig{.achievementsEnabled = true});
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  AchievementManager::UnlockAchievement(Achievement::BigBet);
  AchievementManager::UnlockAchievement(Achievement::BellquistMaster);
  EXPECT_EQ(unlocked, std::vector<Achievement>{Achievement::BellquistMaster});
}

TEST_F(AchievementManagerTest, RewardIsPaidOnceAndNeverAgainAfterRelocking) {
  // Rookie pays 500, so the multiplier of 2 gives the 1000 credits expected below.
  AppConstants::AchievementRewardMultiplier = 2;
  const auto& record = Record(Achievement::Rookie);
  EXPECT_FALSE(record.CollectCoins());  // locked
  AchievementManager::UnlockAchievement(Achievement::Rookie);
  EXPECT_EQ(AchievementManager::GetAmountOfAchievementsWithAvailableCollections(), 1);
  EXPECT_TRUE(record.CollectCoins());
  EXPECT_EQ(CreditManager::Credits(), 1000);
  EXPECT_FALSE(record.CollectCoins());
  EXPECT_EQ(CreditManager::Credits(), 1000);
  EXPECT_EQ(EventCount("LogAchievementBonusCollect"), 1);

  AchievementManager::ReLockAchievement(Achievement::Rookie);
  EXPECT_TRUE(record.Locked());
  EXPECT_EQ(record.StagesLeftToUnlock(), 1);
  // Rookie needs one stage, so this call unlocks it again, but the collected flag set by relocking
  // still blocks the reward.
  AchievementManager::UnlockAchievement(Achievement::Rookie);
  EXPECT_FALSE(record.CoinCollectionAvailable());
  EXPECT_FALSE(record.CollectCoins());
  EXPECT_EQ(CreditManager::Credits(), 1000);
}

TEST_F(AchievementManagerTest, LargeMultiplierDoesNotWrapTheReward) {
  // 500 times 5,000,000 is 2,500,000,000, above the 32-bit signed limit of 2,147,483,647.
  AppConstants::AchievementRewardMultiplier = 5'000'000;
  AchievementManager::UnlockAchievement(Achievement::Rookie);
  EXPECT_TRUE(Record(Achievement::Rookie).CollectCoins());
  EXPECT_EQ(CreditManager::Credits(), 500LL * 5'000'000);
}

TEST_F(AchievementManagerTest, StoredFlagsOtherThanZeroCountAsSet) {
  const auto& record = Record(Achievement::Ducks);
  // Neither 7 nor -1 is written by the manager. They pin down that the flags are compared with 0
  // and not with 1.
  engine::StoredSettings::SetInt(record.lockedKey, 7);
  EXPECT_FALSE(record.Locked());
  EXPECT_TRUE(record.CoinCollectionAvailable());
  engine::StoredSettings::SetInt(record.coinCollectionAvailableKey, -1);
  EXPECT_FALSE(record.CoinCollectionAvailable());
}

TEST_F(AchievementManagerTest, LevelUpsAndOpeningsCountTheirStages) {
  AchievementManager::UnlockLevelUpAchievements();
  AchievementManager::UnlockOpenAchievementStage();
  // Each call counted one stage, so each expected number is the shipped total minus one: 5 stages
  // for Noobie, 7 for UpAndComer.
  EXPECT_EQ(Record(Achievement::Noobie).StagesLeftToUnlock(), 4);
  EXPECT_EQ(Record(Achievement::InItToWinIt).StagesLeftToUnlock(), 24);
  EXPECT_EQ(Record(Achievement::CardavelStar).StagesLeftToUnlock(), 99);
  EXPECT_EQ(Record(Achievement::UpAndComer).StagesLeftToUnlock(), 6);
  EXPECT_EQ(Record(Achievement::KwRegular).StagesLeftToUnlock(), 29);
}

}  // namespace
