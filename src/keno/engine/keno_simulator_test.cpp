#include "keno/engine/keno_simulator.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/random.h"
#include "keno/engine/keno_paytable.h"

namespace {

using Key = KenoPaytable::Key;

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0.0;
  return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

// Chance of h hits with k spots when 20 of 80 are drawn.
double HitChance(int spots, int hits) { return Choose(spots, hits) * Choose(80 - spots, 20 - hits) / Choose(80, 20); }

// The chi-square value above which a fair draw lands once in a thousand (Wilson-Hilferty).
double ChiSquareLimit(int degrees) {
  const double d = degrees, z = 3.09;
  return d * std::pow(1.0 - 2.0 / (9.0 * d) + z * std::sqrt(2.0 / (9.0 * d)), 3.0);
}

struct Case {
  Key table;
  int spots;
};

class KenoSimulatorTest : public ::testing::TestWithParam<Case> {};

// The hit counts of many seeded games follow the hypergeometric law, the total won is the
// counts times the pays, and the return sits within a few standard errors of the exact one.
// The counts are the strong part: a biased shuffle shifts them long before the return moves.
TEST_P(KenoSimulatorTest, HitCountsFollowTheDrawAndTheReturnMatchesThePays) {
  constexpr std::int64_t kGames = 100000;
  const Case c = GetParam();
  const KenoPaytable& table = *KenoPaytableValues::GetPaytable(c.table);
  engine::Random::InitState(20261229);
  KenoSimulator simulator(table, c.spots);
  const KenoSimulator::Report report = simulator.Play(kGames);

  ASSERT_EQ(report.games, kGames);
  EXPECT_EQ(report.totalBet, kGames);
  ASSERT_EQ(report.hitCounts.size(), static_cast<std::size_t>(c.spots) + 1);

  std::int64_t won = 0;
  double exactReturn = 0.0, secondMoment = 0.0;
  std::vector<double> observed, expected;
  for (int h = 0; h <= c.spots; ++h) {
    const int pay = table.PayFor(c.spots, h);
    const double p = HitChance(c.spots, h);
    won += report.hitCounts[static_cast<std::size_t>(h)] * pay;
    exactReturn += p * pay;
    secondMoment += p * pay * static_cast<double>(pay);
    observed.push_back(static_cast<double>(report.hitCounts[static_cast<std::size_t>(h)]));
    expected.push_back(p * kGames);
  }
  // The rare top hit counts are pooled, so that every category expects at least 5 games.
  while (expected.size() > 2 && expected.back() < 5.0) {
    expected[expected.size() - 2] += expected.back();
    observed[observed.size() - 2] += observed.back();
    expected.pop_back();
    observed.pop_back();
  }
  double chiSquare = 0.0;
  for (std::size_t i = 0; i < expected.size(); ++i)
    chiSquare += (observed[i] - expected[i]) * (observed[i] - expected[i]) / expected[i];
  const int categories = static_cast<int>(expected.size());

  EXPECT_EQ(report.totalWon, won);
  EXPECT_LT(chiSquare, ChiSquareLimit(categories - 1)) << "hit counts do not follow the draw";
  const double standardError = std::sqrt((secondMoment - exactReturn * exactReturn) / kGames);
  EXPECT_NEAR(report.Return(), exactReturn, 4.0 * standardError);
}

INSTANTIATE_TEST_SUITE_P(TablesAndSpots, KenoSimulatorTest,
                         ::testing::Values(Case{Key::KenoTable00, 8}, Case{Key::KenoTable00, 1},
                                           Case{Key::KenoTable02, 2}, Case{Key::KenoTable24, 5},
                                           Case{Key::KenoTable29, 10}));

TEST(KenoSimulator, TheSameSeedPlaysTheSameGames) {
  const KenoPaytable& table = *KenoPaytableValues::GetPaytable(Key::KenoTable00);
  engine::Random::InitState(5);
  const auto first = KenoSimulator(table, 6).Play(500);
  engine::Random::InitState(5);
  const auto second = KenoSimulator(table, 6).Play(500);
  EXPECT_EQ(first.hitCounts, second.hitCounts);
  EXPECT_EQ(first.totalWon, second.totalWon);
}

}  // namespace
