#include "economy/progressive_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/economy_test_fixture.h"
#include "engine/random.h"
#include "lobby/app_settings.h"
#include "services/gameserver/contest_controller.h"

namespace {

class ProgressiveManagerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    ProgressiveManager::ResetForTests();
    AppSettings::ResetForTests();
    ContestController::ResetForTests();
  }
  void TearDown() override {
    ProgressiveManager::ResetForTests();
    AppSettings::ResetForTests();
    ContestController::ResetForTests();
    EconomyTest::TearDown();
  }
};

TEST_F(ProgressiveManagerTest, NoPotIsActiveUntilOneIsSelected) {
  EXPECT_FALSE(ProgressiveManager::ActivePotExists());
  EXPECT_EQ(ProgressiveManager::GetActivePotValue(), 0);
  EXPECT_FALSE(ProgressiveManager::CheckHandsForTopAward({}));
  ProgressiveManager::OnJackpotWon();
  EXPECT_FALSE(ProgressiveManager::ActivePotExists());
}

TEST_F(ProgressiveManagerTest, PotValueIsFlooredAndAnnouncedWhenSelected) {
  std::int64_t announced = -1;
  auto subscription =
      ProgressiveManager::onActivePotChanged().Subscribe([&](std::int64_t v) { announced = v; });
  ProgressiveManager::SetActivePot(1234.99);
  EXPECT_TRUE(ProgressiveManager::ActivePotExists());
  EXPECT_EQ(ProgressiveManager::GetActivePotValue(), 1234);
  EXPECT_EQ(announced, 1234);
}

TEST_F(ProgressiveManagerTest, WinningRestartsThePotFromANewStartValue) {
  engine::Random::InitState(7);
  for (int round = 0; round < 20; ++round) {
    ProgressiveManager::SetActivePot(3000.0);
    std::int64_t updated = -1;
    auto subscription =
        ProgressiveManager::onActivePotUpdated().Subscribe([&](std::int64_t v) { updated = v; });
    ProgressiveManager::OnJackpotWon();
    const std::int64_t value = ProgressiveManager::GetActivePotValue();
    EXPECT_GE(value, 400);
    EXPECT_LE(value, 499);
    EXPECT_EQ(updated, value);
  }
}

TEST_F(ProgressiveManagerTest, EnabledNeedsTheRemoteFlagTheSettingAndNoContest) {
  EXPECT_TRUE(ProgressiveManager::Enabled());

  RemoteConfigManager::SetActivatedValues({{"progressive_jackpot", "false"}});
  EXPECT_FALSE(ProgressiveManager::Enabled());
  RemoteConfigManager::ResetForTests();

  bool announced = true;
  auto subscription =
      ProgressiveManager::onProgressiveEnabledChanged().Subscribe([&](bool on) { announced = on; });
  AppSettings::SetProgressiveJackpots(false);
  EXPECT_FALSE(announced);
  EXPECT_FALSE(ProgressiveManager::Enabled());
  AppSettings::SetProgressiveJackpots(true);

  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  EXPECT_FALSE(ProgressiveManager::Enabled());
}

}  // namespace
