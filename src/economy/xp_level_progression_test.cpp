/*
 * Pins the built level table at its edges and checks the lookups against it. The fixture's table
 * belongs to no scene object, so its constructor calls Start directly. The last test works without
 * the fixture, because it needs a moment when no table is alive.
 */
#include "economy/xp_level_progression.h"

#include "economy/create_level_progression_algorithmically.h"
#include "economy/economy_test_fixture.h"

namespace {

class XPLevelProgressionTest : public EconomyTest {
protected:
  XPLevelProgressionTest() { table.Start(); }
  XPLevelProgression table;
};

TEST_F(XPLevelProgressionTest, BuiltTableHasItsThresholdsAndPayouts) {
  ASSERT_EQ(table.xpRequirements.size(), 255u);
  struct Row {
    int level;
    std::int64_t minXp;
    std::int64_t payout;
  };
  // From level 2 the payout is 25 coins times the level, so level 60 pays 1500. From level 3 the
  // gap to the next level starts at 200 XP and grows by 400 each time: 30, 230, 830, 1830.
  for (const Row& r : {Row{1, 0, 0}, Row{2, 2, 50}, Row{3, 30, 75}, Row{4, 230, 100}, Row{5, 830, 125},
                       Row{6, 1830, 150}, Row{7, 3230, 175}, Row{60, 649830, 1500},
                       Row{255, 12700830, 6375}}) {
    SCOPED_TRACE(r.level);
    const XPLevelData& row = table.xpRequirements[static_cast<std::size_t>(r.level - 1)];
    EXPECT_EQ(row.levelNumber, r.level);
    EXPECT_EQ(row.minXp, r.minXp);
    EXPECT_EQ(row.coinPayout, r.payout);
    EXPECT_FALSE(row.levelName.has_value());
  }
  EXPECT_EQ(table.GetMaxXP(), 12700830);
}

TEST_F(XPLevelProgressionTest, BuildingAgainGivesTheSameTable) {
  const auto first = table.xpRequirements;
  // The builder's helpers keep static counters between calls, so a rebuild must not depend on
  // where they were left.
  CreateLevelProgressionAlgorithmically::ReturnPayoutAndIncrementByOne(7);  // disturb the running values
  CreateLevelProgressionAlgorithmically::ReturnExperienceDifferenceAndIncrementByOne(9);
  table.Start();
  EXPECT_EQ(table.xpRequirements, first);
}

TEST_F(XPLevelProgressionTest, LevelIsReachedAtExactlyItsMinimumXp) {
  struct Case {
    std::int64_t xp;
    int level;
  };
  // Pairs such as 29 and 30 sit on both sides of a threshold, and the last case lies far beyond
  // the table.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{29, 2}, Case{30, 3}, Case{829, 4},
                        Case{12700829, 254}, Case{12700830, 255}, Case{99999999, 255}}) {
    SCOPED_TRACE(c.xp);
    EXPECT_EQ(table.GetLevelNumberForXP(c.xp), c.level);
  }
  EXPECT_FALSE(table.IsXpMaxed(12700829));
  EXPECT_TRUE(table.IsXpMaxed(12700830));
}

TEST_F(XPLevelProgressionTest, ProgressIsTheShareOfTheCurrentLevel) {
  // Level 4 runs from 230 to 830, so 530 is 300 of 600 XP.
  EXPECT_FLOAT_EQ(table.GetLevelUpProgressForXP(530), 0.5f);
  EXPECT_FLOAT_EQ(table.GetLevelUpProgressForXP(230), 0.0f);
  EXPECT_FLOAT_EQ(table.GetLevelUpProgressForXP(12700830), 1.0f);
  // XP below the first row has no current level and counts as no progress.
  EXPECT_FLOAT_EQ(table.GetLevelUpProgressForXP(-5), 0.0f);
}

TEST_F(XPLevelProgressionTest, MissingLevelsAnswerNothing) {
  engine::LogCapture log;
  // 256 and 0 are the nearest levels outside the table at either end.
  EXPECT_EQ(table.GetXpRequirementForLevel(256), 0);
  EXPECT_EQ(table.GetXpRequirementForLevel(0), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No XP requirements"));
  EXPECT_EQ(table.GetXpRequirementForLevel(5), 830);
  EXPECT_EQ(table.GetDataForLevel(256), nullptr);
  ASSERT_NE(table.GetDataForLevel(8), nullptr);
  EXPECT_EQ(table.GetDataForLevel(8)->coinPayout, 200);
}

TEST(XPLevelProgressionInstanceTest, ATableAskedForBeforeItStartsHoldsTheProvisionalRows) {
  // Drops a choice remembered from an earlier test, so the lookup starts afresh.
  XPLevelProgression::ResetForTests();
  {
    engine::LogCapture log;
    EXPECT_EQ(XPLevelProgression::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No XPLevel object in scene!"));
  }
  XPLevelProgression table;
  ASSERT_EQ(XPLevelProgression::Instance(), &table);
  ASSERT_EQ(table.xpRequirements.size(), 4u);
  EXPECT_EQ(table.xpRequirements[3], XPLevelData(3, 100, "3"));

  // Start swaps the rows inside the same object, so the remembered pointer stays good and now
  // shows the full table.
  table.Start();
  EXPECT_EQ(XPLevelProgression::Instance()->xpRequirements.size(), 255u);
}

}  // namespace
