#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "keno/engine/keno_paytable.h"
#include "keno/games/glm_keno_game.h"
#include "keno/games/vl_keno_game.h"
#include "scenes/multiplier_keno_screens.h"

namespace {

// The exact chance of `hits` of `picks` spots among the 20 of 80 numbers drawn.
double HitChance(int picks, int hits) {
  auto choose = [](int n, int k) {
    if (k < 0 || k > n) return 0.0;
    double result = 1.0;
    for (int i = 1; i <= k; ++i) result = result * (n - k + i) / i;
    return result;
  };
  return choose(20, hits) * choose(60, picks - hits) / choose(80, picks);
}

// The return per credit bet at one spot count: the table's pay times the multiplier's mean. A
// next-game multiplier is independent of the game it pays, so the two means multiply.
double Return(const KenoPaytable& table, int picks, const std::function<double(int picks)>& meanMultiplier) {
  double pay = 0.0;
  for (int hits = 0; hits <= picks; ++hits) pay += HitChance(picks, hits) * table.PayFor(picks, hits);
  return pay * meanMultiplier(picks);
}

double WorstReturn(KenoPaytable::Key key, int minPicks, int maxPicks, const std::function<double(int)>& meanMultiplier) {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(key);
  double worst = 0.0;
  for (int picks = minPicks; picks <= maxPicks; ++picks) worst = std::max(worst, Return(*table, picks, meanMultiplier));
  return worst;
}

double VarnelMeanMultiplier(int picks) {
  double mean = 0.0;
  for (int hits = 0; hits <= picks; ++hits) mean += HitChance(picks, hits) * VLKenoGame::GetMultiplier(picks, hits);
  return mean;
}

TEST(MultiplierKenoReturn, HitChancesOfEverySpotCountAddUpToOne) {
  for (int picks = 1; picks <= 10; ++picks) {
    double total = 0.0;
    for (int hits = 0; hits <= picks; ++hits) total += HitChance(picks, hits);
    EXPECT_NEAR(total, 1.0, 1e-12) << picks;
  }
  EXPECT_NEAR(HitChance(1, 1), 0.25, 1e-15);
}

// With the next-game multipliers every built-in table returns more than it takes from 3 spots
// up (the multiplier's mean alone is above 1.5 there); the screens use the table that returns
// least.
TEST(MultiplierKenoReturn, TheVarnelTableReturnsLeastOfAllTablesWithItsMultipliers) {
  const double chosen = WorstReturn(scenes::kVLKenoPaytable, 2, scenes::kVLKenoMaximumPicks, VarnelMeanMultiplier);
  for (int k = 0; k < KenoPaytable::kKeyCount; ++k) {
    const auto key = static_cast<KenoPaytable::Key>(k);
    EXPECT_LE(chosen, WorstReturn(key, 2, scenes::kVLKenoMaximumPicks, VarnelMeanMultiplier) + 1e-12)
        << KenoPaytable::KeyName(key);
  }
  EXPECT_NEAR(chosen, 1.2058, 5e-4);
}

// The Glintmark ball's multiplier has the mean (55 + 2 x 3 + 3 x 3 + 4 x 2 + 5) / 64 and applies
// to every win of the game it comes in.
TEST(MultiplierKenoReturn, TheGlintmarkTableStaysAtOrBelowTheStakeWithTheBall) {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(scenes::kGlintmarkPaytable);
  ASSERT_NE(table, nullptr);
  ASSERT_GE(table->paytable.size(), static_cast<std::size_t>(scenes::kGlintmarkMaximumPicks));
  double mean = 0.0;
  for (int roll = 1; roll <= GLMKenoGame::kRollFaces; ++roll) mean += GLMKenoGame::MultiplierForRoll(roll);
  mean /= GLMKenoGame::kRollFaces;
  EXPECT_DOUBLE_EQ(mean, 83.0 / 64.0);
  for (int picks = 2; picks <= scenes::kGlintmarkMaximumPicks; ++picks)
    EXPECT_LE(Return(*table, picks, [mean](int) { return mean; }), 1.0) << picks << " spots";
}

}  // namespace
