/*
 * These tests drive the tracker through its static entry points under a fixed clock and read the
 * outcome back from AchievementManager, as unlock flags or as stages left. The base fixture resets
 * the static state of the engine, the manager and the tracker around each test, so no count leaks
 * into the next. The derived fixture adds a tracker component and a game-menu scene builder, then
 * steps engine time to reach the counting that happens with a delay.
 */
#include "economy/achievement_tracker.h"

#include <gtest/gtest.h>

#include "economy/achievement_manager.h"
#include "economy/economy_test_fixture.h"
#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace {

using Achievement = AchievementManager::Achievement;

class AchievementTrackerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    // With the clock fixed, the time between two OnGamePlayed calls is what the test passes to
    // Advance, not how long the test ran.
    engine::Clock::SetFixed(engine::Clock::TimePoint{} + std::chrono::hours(24 * 20000));
    AchievementManager::ResetForTests();
    AchievementTracker::ResetForTests();
    AchievementManager::SetEnabled(true);
  }
  void TearDown() override {
    AchievementManager::ResetForTests();
    AchievementTracker::ResetForTests();
    engine::Clock::Reset();
    engine::Engine::Reset();
    EconomyTest::TearDown();
  }

  static int StagesLeft(Achievement achievement) {
    return AchievementManager::GetAchievementInformation(achievement)->StagesLeftToUnlock();
  }
  static bool Unlocked(Achievement achievement) { return AchievementManager::IsUnlocked(achievement); }
};

TEST_F(AchievementTrackerTest, BalanceThresholdsCountInTurn) {
  // The balance lies between two thresholds: 150,000 passes 10,000 and 100,000 but not 1,000,000,
  // so one call must unlock two achievements and leave the third.
  GiveCoins(150000);
  AchievementTracker::OnGamePlayed();
  EXPECT_TRUE(Unlocked(Achievement::Stacks));
  EXPECT_TRUE(Unlocked(Achievement::Brasswell));
  EXPECT_FALSE(Unlocked(Achievement::MrHouse));
}

TEST_F(AchievementTrackerTest, PlayTimeAddsUpToTheTimeBank) {
  AchievementTracker::OnGamePlayed();  // the first span starts here
  // The extra 500 ms must not show in TimePlayed, which is compared with exactly nine hours. One
  // more hour then reaches the ten that TimeBank needs.
  engine::Clock::Advance(std::chrono::milliseconds(9 * 3600 * 1000 + 500));
  AchievementTracker::OnGamePlayed();
  EXPECT_EQ(AchievementTracker::TimePlayed(), std::chrono::hours(9));
  EXPECT_FALSE(Unlocked(Achievement::TimeBank));
  engine::Clock::Advance(std::chrono::hours(1));
  AchievementTracker::OnGamePlayed();
  EXPECT_TRUE(Unlocked(Achievement::TimeBank));
}

TEST_F(AchievementTrackerTest, BingoCardCountsWhileAchievementsAreOff) {
  AchievementManager::SetEnabled(false);
  AchievementTracker::OnBingoCardComplete();
  EXPECT_TRUE(Unlocked(Achievement::BellquistMaster));
}

class TrackerOpeningTest : public AchievementTrackerTest {
protected:
  void SetUp() override {
    AchievementTrackerTest::SetUp();
    DailyBonusSystem::SetAwardBonus(false);
    engine::SceneManager::Instance().RegisterBuilder("Additive_GameMenu", [](engine::Scene&) {});
    engine::CreateObject("Tracker").AddComponent<AchievementTracker>();
  }
  void TearDown() override {
    DailyBonusSystem::SetAwardBonus(false);
    AchievementTrackerTest::TearDown();
  }
  static void OpenGameMenu() {
    engine::SceneManager::Instance().Load("Additive_GameMenu", engine::LoadMode::Additive);
    Seconds(0.1);
  }
  static void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest step, so a product just below a whole number does not lose
    // one: 3.1 seconds gives 31 steps of 0.1.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) engine::Engine::Instance().Step(0.1f);
  }
};

TEST_F(TrackerOpeningTest, TheFirstGameMenuCountsTheSessionAndTheOpeningStagesThreeSecondsLater) {
  OpenGameMenu();
  EXPECT_EQ(AchievementTracker::SessionCount(), 1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 7);
  Seconds(3.1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 6);
  EXPECT_EQ(StagesLeft(Achievement::KwRegular), 29);
  // The menu again in the same run counts nothing more.
  OpenGameMenu();
  Seconds(3.1);
  EXPECT_EQ(AchievementTracker::SessionCount(), 1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 6);
  // An hour in one sitting.
  Seconds(3600);
  EXPECT_TRUE(Unlocked(Achievement::Grind));
}

TEST_F(TrackerOpeningTest, ADueDailyBonusDefersTheOpeningStagesUntilItCompletes) {
  DailyBonusSystem::SetAwardBonus(true);
  OpenGameMenu();
  // Five seconds is longer than the usual three-second wait, so a count still at 7 shows a
  // deferral and not just a delay.
  Seconds(5);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 7);
  DailyBonusController::OnDailyBonusComplete().Raise();
  Seconds(3.1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 6);
}

}  // namespace
