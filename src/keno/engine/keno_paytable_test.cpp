/*
 * Checks the built-in pay tables and the win arithmetic on top of them. The win tests set up a
 * config and a game where needed and compare amounts and texts with fixed numbers, so a change to
 * a table or to the formula shows. The table tests look at row shapes, fallbacks, key parsing and
 * which tables share their rows. The last test covers rounding of large products, which follow
 * single precision and not exact integer arithmetic.
 */
#include "keno/engine/keno_paytable.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/engine/keno_win_helper.h"

namespace {

using Key = KenoPaytable::Key;

// Dereferences without a check, so the key must have a table.
const KenoPaytable& Table(Key key) { return *KenoPaytableValues::GetPaytable(key); }

class KenoWinTest : public KenoTest {};

// Field order matters, as the cases are filled by position: table, picks, hits, bet, multiplier,
// expected win.
struct PayCase {
  Key table;
  int picks, hits, bet, multiplier, win;
};

// Neighbouring entries of a row differ, so a lookup one hit or one pick off shows, and the
// multiplier cases show a product formed twice.
TEST_F(KenoWinTest, WinsAreBetTimesPayTimesTheGameMultiplier) {
  // Worked from the list: 8 of 8 on KenoTable00 pays 10000, so bet 8 at multiplier 2 gives 160000.
  // 4 of 5 pays 13, so bet 3 gives 39.
  const PayCase cases[] = {
      {Key::KenoTable00, 8, 8, 1, 1, 10000}, {Key::KenoTable00, 8, 8, 8, 1, 80000},
      {Key::KenoTable00, 8, 8, 8, 2, 160000}, {Key::KenoTable00, 8, 7, 1, 1, 1670},
      {Key::KenoTable00, 7, 7, 1, 1, 7000},  {Key::KenoTable00, 5, 4, 3, 1, 39},
      {Key::KenoTable00, 2, 1, 1, 1, 0},     {Key::KenoTable00, 2, 2, 3, 1, 45},
      {Key::KenoTable02, 2, 1, 1, 1, 1},     {Key::KenoTable10, 10, 10, 2, 3, 12000},
      {Key::KenoTable29, 10, 9, 1, 1, 9000}, {Key::KenoTable33, 7, 7, 1, 1, 7250},
      {Key::KenoTable00, 8, 0, 8, 2, 0},     {Key::KenoTable00, 8, 8, 0, 2, 0},
      // More hits than the row has entries pay 0.
      {Key::KenoTable12, 2, 2, 5, 1, 0},
  };
  for (const PayCase& c : cases) {
    // Each case gets a fresh engine and keno state, so the table and multiplier of the case before
    // cannot feed into its pay.
    engine::Engine::Reset();
    ResetKeno();
    MakeConfig(c.table);
    auto& game = engine::CreateObject("Game").AddComponent<KenoGame>();
    game.SetMultiplier(c.multiplier);
    EXPECT_EQ(KenoWinHelper::CalculateWinnings(c.picks, c.hits, c.bet), c.win)
        << KenoPaytable::KeyName(c.table) << " " << c.picks << "/" << c.hits << " bet " << c.bet << " x" << c.multiplier;
  }
}

TEST_F(KenoWinTest, WinTextShowsTheMultiplierOnlyWhenItIsNotOne) {
  MakeConfig(Key::KenoTable00);
  auto& game = engine::CreateObject("Game").AddComponent<KenoGame>();
  // 2 of 2 pays 15, times bet 3. At multiplier 1 the text is the bare amount.
  EXPECT_EQ(KenoWinHelper::CalculateWinningsText(2, 2, 3), "45");
  // A zero win has its own form, with an asterisk and the multiplier even when that is 1; a win
  // above zero uses X and shows the product.
  EXPECT_EQ(KenoWinHelper::CalculateWinningsText(8, 0, 3), "0 * 1");
  game.SetMultiplier(3);
  // 4 picks, 3 hits pays 5: bet 2 gives 10, times 3.
  EXPECT_EQ(KenoWinHelper::CalculateWinningsText(4, 3, 2), "10 X 3 = 30");
  EXPECT_EQ(KenoWinHelper::CalculateWinningsText(4, 3, 0), "0 * 3");
}

TEST_F(KenoWinTest, OffAKenoScreenPaysUseMultiplierOneAndWithoutATableNothing) {
  // No config or game exists here: the table is passed in and the multiplier falls back to 1, so
  // 10000 times bet 10 gives 100000.
  EXPECT_EQ(KenoWinHelper::CalculateWinningsFromPaytable(8, 8, 10, Table(Key::KenoTable00)), 100000);
  engine::LogCapture log;
  // This call has to find the table through the config, and without one it pays 0 and logs an
  // error.
  EXPECT_EQ(KenoWinHelper::CalculateWinnings(8, 8, 10), 0);
  ASSERT_FALSE(log.Entries().empty());
  EXPECT_EQ(log.Entries().back().level, engine::LogLevel::Error);
}

TEST_F(KenoWinTest, ACardPaysItsOwnPicksAndHitsWithAGivenMultiplier) {
  MakeConfig(Key::KenoTable00);
  KenoCard card(0, nullptr, 80);
  for (int n = 1; n <= 3; ++n) card.GetBoardValue(n)->SetPicked(true, true);
  card.GetBoardValue(1)->SetDrawn(true);
  card.GetBoardValue(2)->SetDrawn(true);
  // Drawn but not marked, so it must not count: three marks and three draws give two hits.
  card.GetBoardValue(40)->SetDrawn(true);
  ASSERT_EQ(card.Hits(), 2);
  // Bet 4 and multiplier 5 are arguments here, so the pay is 2 * 4 * 5.
  EXPECT_EQ(KenoWinHelper::CalculateWinnings(card, 4, 5), 40);  // 3 picks, 2 hits pay 2
  card.SetBet(4, false);
  // Now the card's own bet of 4 is used, with no game to multiply it: 2 * 4.
  EXPECT_EQ(card.Winnings(), 8);
}

TEST(KenoPaytable, RowsByPickCountWithTheirFallbacks) {
  const KenoPaytable& t00 = Table(Key::KenoTable00);
  EXPECT_EQ(t00.paytable.size(), 10u);
  // A pick count of 0 falls back to the 1-pick row, which pays nothing on this table.
  EXPECT_EQ(t00.GetWinsForPick(0), KenoPaytable::Row{0});
  EXPECT_EQ(t00.GetWinsForPick(10).size(), 10u);
  const KenoPaytable& t32 = Table(Key::KenoTable32);
  EXPECT_EQ(t32.paytable.size(), 8u);
  engine::LogCapture log;
  EXPECT_EQ(t32.GetWinsForPick(9), KenoPaytable::Row{0});
  // Counted before the PayFor calls, which read the same missing row and could log again.
  EXPECT_EQ(log.Entries().size(), 1u);
  // The fallback row has a single 0 entry: hit 1 reads that entry, and hit 9 below lies past its
  // end. Both give 0.
  EXPECT_EQ(t32.PayFor(9, 1), 0);
  EXPECT_EQ(t32.PayFor(9, 9), 0);
}

TEST(KenoPaytable, TablesListedAsEqualAreEqualAndTheVariantsDifferOnlyWhereListed) {
  // Returns a copy of the rows, so the test can edit t31 without touching the shared table.
  const auto rows = [](Key key) { return Table(key).paytable; };
  for (Key same : {Key::KenoTable04, Key::KenoTable05, Key::KenoTable15, Key::KenoTable16, Key::KenoTable17})
    EXPECT_EQ(rows(same), rows(Key::KenoTable00));
  for (Key same : {Key::KenoTable18, Key::KenoTable19, Key::KenoTable20}) EXPECT_EQ(rows(same), rows(Key::KenoTable01));
  for (Key same : {Key::KenoTable21, Key::KenoTable22, Key::KenoTable23}) EXPECT_EQ(rows(same), rows(Key::KenoTable09));
  EXPECT_EQ(rows(Key::KenoTable14), rows(Key::KenoTable10));
  auto t31 = rows(Key::KenoTable31);
  EXPECT_EQ(t31[1], KenoPaytable::Row{0});
  // Index 1 is the 2-pick row. Once it is replaced, equality of the whole table proves that no
  // other row differs.
  t31[1] = rows(Key::KenoTable00)[1];
  EXPECT_EQ(t31, rows(Key::KenoTable00));
  const auto t32 = rows(Key::KenoTable32);
  const auto t24 = rows(Key::KenoTable24);
  // KenoTable32 has 8 rows, so this compares the rows for 3 to 8 picks and leaves out the first
  // two.
  EXPECT_EQ(std::vector<KenoPaytable::Row>(t32.begin() + 2, t32.end()), std::vector<KenoPaytable::Row>(t24.begin() + 2, t24.begin() + 8));
  // Every row has one entry per hit count, except the listed one-entry 2-pick rows.
  for (int k = 0; k < KenoPaytable::kKeyCount; ++k) {
    const auto& table = Table(static_cast<Key>(k)).paytable;
    for (std::size_t r = 0; r < table.size(); ++r) {
      if (r == 1 && table[r].size() == 1) continue;
      EXPECT_EQ(table[r].size(), r + 1) << "table " << k << " row " << r;
    }
  }
}

TEST(KenoPaytable, KeysByNameOrNumber) {
  Key key{};
  EXPECT_TRUE(KenoPaytable::ParseKey("KenoTable07", key));
  EXPECT_EQ(key, Key::KenoTable07);
  EXPECT_TRUE(KenoPaytable::ParseKey("33", key));
  EXPECT_EQ(key, Key::KenoTable33);
  // 34 is one past the last key, in both spellings. "7x" shows that a number with trailing
  // characters is refused, not read as 7.
  for (const char* bad : {"KenoTable34", "34", "-1", "", "Table00", "7x"}) EXPECT_FALSE(KenoPaytable::ParseKey(bad, key)) << bad;
}

TEST(KenoWinHelper, ProductsAbove2To24RoundToTheNearestSinglePrecisionValue) {
  EXPECT_EQ(KenoWinHelper::RoundedProduct(1, 16777216, 1), 16777216);
  // Single precision holds 24 significant bits, so 16777217 lies halfway between 16777216 and
  // 16777218 and the tie goes to the even one.
  EXPECT_EQ(KenoWinHelper::RoundedProduct(1, 16777217, 1), 16777216);
  // The exact product is 2000000000000, too large for a 32-bit int. The result is the largest
  // single-precision value below 2^31, which is 2^31 - 128.
  EXPECT_EQ(KenoWinHelper::RoundedProduct(100000, 20000, 1000), 2147483520);
}

}  // namespace
