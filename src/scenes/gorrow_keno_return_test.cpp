#include <cmath>

#include <gtest/gtest.h>

#include "keno/engine/keno_paytable.h"
#include "keno/games/gorrow_keno_game.h"
#include "keno/games/gorrow_keno_paytable_board.h"
#include "scenes/gorrow_keno_screen.h"

namespace {

double Choose(int n, int k) {
  if (k < 0 || k > n) return 0.0;
  return std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0));
}

// The exact return per coin at spots picks: each hit count's chance (20 of 80 drawn), its pay,
// and the mean egg multiplier given the drawn numbers left for the unpicked board, on which the
// eggs lie.
double ReturnPerCoin(const KenoPaytable& table, int picks) {
  constexpr int kBoard = 80, kDrawn = 20, kEggs = GorrowKenoGame::AmountOfEggs;
  double total = 0.0;
  for (int hits = 0; hits <= picks; ++hits) {
    const double chance = Choose(picks, hits) * Choose(kBoard - picks, kDrawn - hits) / Choose(kBoard, kDrawn);
    const int unpicked = kBoard - picks, drawnThere = kDrawn - hits;
    double multiplier = 0.0;
    for (int eggs = 0; eggs <= kEggs; ++eggs)
      multiplier += Choose(kEggs, eggs) * Choose(unpicked - kEggs, drawnThere - eggs) / Choose(unpicked, drawnThere) *
                    GorrowKenoPaytableBoard::GetMultiplier(eggs);
    total += chance * table.PayFor(picks, hits) * multiplier;
  }
  return total;
}

TEST(GorrowKenoReturn, TheTitlesTableReturnsAtMostTheCoinAtEverySpotCountEggsIncluded) {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(scenes::kGorrowKenoPaytable);
  ASSERT_NE(table, nullptr);
  for (int picks = 2; picks <= 10; ++picks) EXPECT_LE(ReturnPerCoin(*table, picks), 1.0) << picks << " spots";
}

}  // namespace
