#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>

#include "keno/engine/keno_game.h"
#include "keno/engine/keno_paytable.h"
#include "keno/games/ambrel_keno_game.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "scenes/ambrel_keno_screen.h"
#include "scenes/keno_screen.h"

namespace {

constexpr int kMinSpots = scenes::kAmbrelMinimumSpots;
constexpr int kMaxSpots = scenes::kAmbrelMaximumSpots;

// Exact sums: every probability below is a count over C = C(80, 20) draws (the scarab's share a
// further 1/20), so whole numbers keep the comparison exact.
using Big = unsigned __int128;

Big Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  Big result = 1;
  for (int i = 1; i <= k; ++i) result = result * static_cast<Big>(n - k + i) / static_cast<Big>(i);
  return result;
}

// A paid game on spots picks, over C: the pays per coin bet, and 20 x the chance of the bonus
// (h of the 20 drawn numbers hit, the last of them equally likely any one of the 20).
struct Return {
  Big paid = 0;
  Big trigger = 0;
  Big draws = Choose(KenoGame::kBoardSize, KenoGame::NumDrawnNumbers);
};

Return ReturnOf(const KenoPaytable& table, int spots) {
  Return r;
  for (int hits = 0; hits <= spots; ++hits) {
    const Big ways = Choose(spots, hits) * Choose(KenoGame::kBoardSize - spots, KenoGame::NumDrawnNumbers - hits);
    const int pay = table.PayFor(spots, hits);
    r.paid += ways * static_cast<Big>(pay);
    if (pay > 0) r.trigger += ways * static_cast<Big>(hits);
  }
  return r;
}

// Bonus rounds times their mean multiplier: the single-card title's at 2, the four-card title's
// at 3, 4 or 5 (mean (3 + 4 x 4 + 5) / 6 = 4). Each card's bonus rests on its own picks alone, so
// the return per coin is the same on every card.
constexpr int kSingleCardBonusGames = AmbrelKenoGame::NumberBonusRounds * AmbrelKenoGame::BonusMultiplier;
constexpr int kFourCardBonusGames = FourCardAmbrelKenoGame::NumberBonusRounds * 4;

// The whole return R (1 + B P) with B bonus games, each bonus round an independent draw on the
// same spots: paid/C x (20C + B trigger) / 20C <= 1, that is paid <= floor(20C^2 / (20C + B trigger)).
bool AtMostOneHundredPercent(const Return& r, int bonusGames) {
  const Big twentyC = r.draws * KenoGame::NumDrawnNumbers;
  return r.paid <= twentyC * r.draws / (twentyC + static_cast<Big>(bonusGames) * r.trigger);
}

double Percent(const Return& r, int bonusGames) {
  const double plain = static_cast<double>(r.paid) / static_cast<double>(r.draws);
  const double chance = static_cast<double>(r.trigger) / (static_cast<double>(r.draws) * KenoGame::NumDrawnNumbers);
  return 100.0 * plain * (1.0 + bonusGames * chance);
}

}  // namespace

TEST(AmbrelKenoReturn, TheWholeReturnWithTheBonusStaysAtOrBelowOneHundredPercentAtEverySpotCount) {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(scenes::kAmbrelKenoPaytable);
  ASSERT_NE(table, nullptr);
  for (int spots = kMinSpots; spots <= kMaxSpots; ++spots) {
    const Return r = ReturnOf(*table, spots);
    EXPECT_TRUE(AtMostOneHundredPercent(r, kSingleCardBonusGames))
        << spots << " spots return " << Percent(r, kSingleCardBonusGames) << "%";
  }
}

// The check itself: on the classic table 5 spots return about 85% without the bonus, well above
// 100% with it.
TEST(AmbrelKenoReturn, TheCheckRefusesATableThatTheBonusLiftsAboveOneHundredPercent) {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00);
  ASSERT_NE(table, nullptr);
  const Return r = ReturnOf(*table, 5);
  EXPECT_LT(static_cast<double>(r.paid) / static_cast<double>(r.draws), 1.0);
  EXPECT_FALSE(AtMostOneHundredPercent(r, kSingleCardBonusGames)) << Percent(r, kSingleCardBonusGames);
}

// No table keeps the four-card bonus (48 games' worth on a trigger) at or below 100% at every spot
// count; the title takes the one whose highest return over its spot counts is the lowest.
double HighestFourCardPercent(const KenoPaytable& table) {
  double highest = 0.0;
  for (int spots = scenes::kFourCardAmbrelMinimumSpots; spots <= scenes::kFourCardAmbrelMaximumSpots; ++spots)
    highest = std::max(highest, Percent(ReturnOf(table, spots), kFourCardBonusGames));
  return highest;
}

TEST(AmbrelKenoReturn, TheFourCardTitlesTableHasTheLowestHighestReturnOfAnyTable) {
  const KenoPaytable* chosen = KenoPaytableValues::GetPaytable(scenes::kFourCardAmbrelKenoPaytable);
  ASSERT_NE(chosen, nullptr);
  const double chosenPercent = HighestFourCardPercent(*chosen);
  EXPECT_LT(chosenPercent, 150.0);
  for (int key = 0; key <= static_cast<int>(KenoPaytable::Key::KenoTable33); ++key) {
    const KenoPaytable* table = KenoPaytableValues::GetPaytable(static_cast<KenoPaytable::Key>(key));
    if (!table) continue;
    EXPECT_GE(HighestFourCardPercent(*table), chosenPercent) << "table " << key;
    bool everyCountAtMostOneHundred = true;
    for (int spots = scenes::kFourCardAmbrelMinimumSpots; spots <= scenes::kFourCardAmbrelMaximumSpots; ++spots)
      everyCountAtMostOneHundred = everyCountAtMostOneHundred && AtMostOneHundredPercent(ReturnOf(*table, spots), kFourCardBonusGames);
    EXPECT_FALSE(everyCountAtMostOneHundred) << "table " << key << " would keep the bonus at or below 100%";
  }
}
