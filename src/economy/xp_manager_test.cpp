/*
 * Drives XPManager against a real level table and checks the record, the uploads, the events and
 * the analytics that follow. The fixture starts the table itself and notes each XP and level
 * announcement in order. Tests that need a certain starting point write the user's fields
 * directly, then call the manager.
 */
#include "economy/xp_manager.h"

#include <vector>

#include "economy/economy_test_fixture.h"

namespace {

class XPManagerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    table = std::make_unique<XPLevelProgression>();
    table->Start();
    xpSubscription = XPManager::XPChanged.Subscribe([this](int xp) { xpShown.push_back(xp); });
    levelSubscription = XPManager::LevelChanged.Subscribe([this](int level) { levels.push_back(level); });
  }

  static std::size_t LevelUpEvents() {
    std::size_t count = 0;
    // Each comparison adds 1 or 0.
    for (const auto& event : EconomyTest::Analytics()->events) count += event.name == "LogLevelUpPlayer";
    return count;
  }

  // Held by pointer so that a test can destroy it and run without a table.
  std::unique_ptr<XPLevelProgression> table;
  std::vector<int> xpShown;
  std::vector<int> levels;
  // Declared after the vectors that the handlers append to, and so destroyed before them.
  engine::Subscription xpSubscription, levelSubscription;
};

TEST_F(XPManagerTest, GainingSeveralLevelsAtOnceLevelsUpOnceToTheFinalLevel) {
  // Level 5 starts at 830 and level 6 at 1830, so 1000 XP goes from level 1 straight to 5.
  XPManager::AddXP(1000);

  EXPECT_EQ(XPManager::UserXP(), 1000);
  EXPECT_EQ(XPManager::UserLevel(), 5);
  EXPECT_EQ(xpShown, std::vector<int>{1000});
  EXPECT_EQ(levels, std::vector<int>{5});
  ASSERT_EQ(LevelUpEvents(), 1u);
  EXPECT_EQ(EconomyTest::Analytics()->events.back().parameters.at("newLevel"), "5");
  // Experience, the level and its coins are all uploaded with the stored record.
  ASSERT_EQ(uploader->uploads.size(), 3u);
  EXPECT_EQ(uploader->uploads.back().level, 5);
  EXPECT_EQ(uploader->uploads.back().xp, 1000);
  EXPECT_EQ(UserData::Build(engine::StoredSettings::GetString("user_state")).level, 5);
}

TEST_F(XPManagerTest, ALevelUpPaysTheFinalLevelsCoinsWithTheLevelBeforeAnnouncingIt) {
  GiveCoins(1000);
  // Read inside the handler, to prove that the coins are in the balance before the level is
  // announced.
  std::vector<std::int64_t> balanceAtAnnouncement;
  const engine::Subscription announced =
      XPManager::LevelChanged.Subscribe([&](int) { balanceAtAnnouncement.push_back(CreditManager::Credits()); });

  XPManager::AddXP(1000);  // levels 2 to 5 at once: only level 5's 125 coins
  // Stays within level 5, so neither a second payment nor a second announcement may follow.
  XPManager::AddXP(1);
  EXPECT_EQ(balanceAtAnnouncement, std::vector<std::int64_t>{1125});
  EXPECT_EQ(CreditManager::Credits(), 1125);
  const UserData stored = UserData::Build(engine::StoredSettings::GetString("user_state"));
  EXPECT_EQ(stored.level, 5);
  EXPECT_EQ(stored.credits, 1125);
  EXPECT_EQ(uploader->uploads.back().credits, 1125);

  // A level the table has no row for pays nothing.
  XPManager::LevelUp(300);
  EXPECT_EQ(XPManager::UserLevel(), 300);
  EXPECT_EQ(CreditManager::Credits(), 1125);
}

TEST_F(XPManagerTest, GainWithinALevelChangesNoLevel) {
  XPManager::AddXP(1);
  // Adding nothing still announces the XP, hence the second 1. Level 2 begins at 2 XP.
  XPManager::AddXP(0);
  EXPECT_EQ(xpShown, (std::vector<int>{1, 1}));
  EXPECT_TRUE(levels.empty());
  EXPECT_EQ(LevelUpEvents(), 0u);
}

TEST_F(XPManagerTest, ReachingTheMaximumShowsTheCapAndThenStopsCounting) {
  FederatedUserSystem::GetUser().xp = 12700800;
  FederatedUserSystem::GetUser().level = 254;

  XPManager::AddXP(100);
  // The record keeps the whole award, while the display stops at the table's maximum.
  EXPECT_EQ(XPManager::UserXP(), 12700900);
  EXPECT_EQ(xpShown, std::vector<int>{12700830});
  EXPECT_EQ(levels, std::vector<int>{255});

  // Cleared so that the check below sees only what the next award writes, which must be nothing.
  uploader->uploads.clear();
  XPManager::AddXP(100);
  EXPECT_EQ(XPManager::UserXP(), 12700900);
  EXPECT_EQ(xpShown.size(), 1u);
  EXPECT_TRUE(uploader->uploads.empty());
}

TEST_F(XPManagerTest, AHugeGainCapsTheRecordInsteadOfWrapping) {
  FederatedUserSystem::GetUser().xp = 100;
  // The sum exceeds the int range by 100 and must stop at its maximum, far beyond the last
  // threshold.
  XPManager::AddXP(std::numeric_limits<int>::max());
  EXPECT_EQ(XPManager::UserXP(), std::numeric_limits<int>::max());
  EXPECT_EQ(XPManager::UserLevel(), 255);
}

TEST_F(XPManagerTest, NextLevelFiguresComeFromTheTable) {
  FederatedUserSystem::GetUser().level = 7;
  FederatedUserSystem::GetUser().xp = 3300;
  // Level 8 starts at 5030, and 5030 - 3300 = 1730.
  EXPECT_EQ(XPManager::GetXpLeftForLevelUp(), 1730);
  EXPECT_EQ(XPManager::GetPayoutForLevelUp(), 200);
  ASSERT_NE(XPManager::GetCurrentLevelData(), nullptr);
  EXPECT_EQ(XPManager::GetCurrentLevelData()->coinPayout, 175);

  FederatedUserSystem::GetUser().level = 4;
  FederatedUserSystem::GetUser().xp = 530;
  // 530 is halfway from 230 to 830. Had the argument been used, 12345 would give about 84.
  EXPECT_FLOAT_EQ(XPManager::GetLevelPercentage(12345), 50.0f);

  FederatedUserSystem::GetUser().level = 255;
  // Level 255 is the last row, so there is no next payout.
  EXPECT_EQ(XPManager::GetPayoutForLevelUp(), 0);
}

TEST_F(XPManagerTest, WithoutATableExperienceIsKeptAndNoLevelChanges) {
  // The table's destructor takes it out of the registry, so Instance finds none.
  table.reset();
  engine::LogCapture quiet;  // the missing table is logged
  XPManager::AddXP(1000);
  EXPECT_EQ(XPManager::UserXP(), 1000);
  EXPECT_EQ(XPManager::UserLevel(), 1);
  EXPECT_EQ(xpShown, std::vector<int>{1000});
  EXPECT_TRUE(levels.empty());
}

}  // namespace
