#include "economy/achievement_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/telemetry/velkrin.h"

namespace {

using Achievement = AchievementManager::Achievement;

class AchievementManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    AchievementManager::ResetForTests();
    Velkrin::ResetForTests();
    subscription = AchievementManager::OnAchievementUnlocked().Subscribe(
        [this](Achievement achievement) { unlocked.push_back(achievement); });
  }
  void TearDown() override {
    subscription.Reset();
    AchievementManager::ResetForTests();
    Velkrin::ResetForTests();
  }

  std::vector<Achievement> unlocked;
  engine::Subscription subscription;
};

TEST_F(AchievementManagerTest, StagedAchievementUnlocksAtItsLastStageOnce) {
  AchievementManager::Configure(Achievement::PocketPair, 3);
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_EQ(AchievementManager::Stage(Achievement::PocketPair), 2);
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  AchievementManager::UnlockAchievement(Achievement::PocketPair);
  EXPECT_EQ(unlocked, std::vector<Achievement>{Achievement::PocketPair});
  ASSERT_EQ(Velkrin::RecordedEvents().size(), 1u);
  EXPECT_EQ(Velkrin::RecordedEvents()[0].parameters.at("achievementName"), "PocketPair");
}

TEST_F(AchievementManagerTest, ForcingUnlocksAtOnce) {
  AchievementManager::Configure(Achievement::BigBet, 5);
  AchievementManager::UnlockAchievement(Achievement::BigBet, true);
  EXPECT_TRUE(AchievementManager::IsUnlocked(Achievement::BigBet));
}

TEST_F(AchievementManagerTest, UnconfiguredOrDisabledAchievementsAreInert) {
  AchievementManager::UnlockAchievement(Achievement::BigBet, true);
  AchievementManager::Configure(Achievement::PocketPair, 1);
  AchievementManager::SetEnabled(false);
  AchievementManager::UnlockAchievement(Achievement::PocketPair, true);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_TRUE(Velkrin::RecordedEvents().empty());
}

}  // namespace
