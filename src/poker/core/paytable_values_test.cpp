/*
 * Pins the built-in schedules to a hand-written table: for each listed family the row count, the
 * top award with its maximum pay, and the last row. Smaller tests then read rows inside a few
 * chosen schedules, look up a family value that goes by two names, and ask for a family that has
 * no schedule. The remaining rows between the ends are checked only for their cleared bonus-bet
 * flag.
 */
#include "poker/core/paytable_values.h"

#include <gtest/gtest.h>

namespace {

// What one family's schedule must show at its two ends. topPay and lastPay are compared with
// betFactor and topMax with maxBonus, where -1 stands for a row without a maximum, as in F108SF0.
// For the last row only the category and the factor are held, not a maximum.
struct Schedule {
  Paytable::Family family;
  std::size_t rows;
  EvalType top;
  int topPay;
  int topMax;
  EvalType last;
  int lastPay;
};

// Each family value appears once. F6SF3 and F12SFO are the same value, so only F6SF3 is listed;
// adding the other name would make this table one longer than the map and fail the size check. A
// new built-in schedule needs a row here for the same reason.
const Schedule kSchedules[] = {
    {Paytable::F0SF0, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F0SF3, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F0SF4, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F2SF0, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F2SF1, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F2SF2, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F113SF1, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F113SF3, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F182SF1, 9, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F1SF0, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F1SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F1SF2, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F3SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F3SF2, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F3SF3, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F5SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F5SF2, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F13SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F13SF2, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F112SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F112SF2, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F181SF0, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F183SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F4SF1, 13, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F4SF2, 13, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F4SF3, 13, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F184SF1, 13, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F6SF0, 12, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F6SF3, 12, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F7SF0, 13, EvalType::RoyalFlush, 400, 4000, EvalType::JacksBetter, 1},
    {Paytable::F7SF1, 13, EvalType::RoyalFlush, 400, 4000, EvalType::JacksBetter, 1},
    {Paytable::F7SF2, 13, EvalType::RoyalFlush, 400, 4000, EvalType::JacksBetter, 1},
    {Paytable::F187SF0, 13, EvalType::RoyalFlush, 400, 4000, EvalType::JacksBetter, 1},
    {Paytable::F8SF0, 11, EvalType::RoyalFlush_NoWilds, 400, 4000, EvalType::KingsBetter, 1},
    {Paytable::F8SF5, 11, EvalType::RoyalFlush_NoWilds, 400, 4000, EvalType::KingsBetter, 1},
    {Paytable::F8SF9, 11, EvalType::RoyalFlush_NoWilds, 400, 4000, EvalType::KingsBetter, 1},
    {Paytable::F9SF1, 10, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F9SF2, 10, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F9SF3, 10, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F9SF4, 10, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F104SF1, 10, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F104SF2, 10, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F10SF0, 13, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F10SF1, 13, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F10SF2, 13, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F11SF1, 13, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F11SF2, 13, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F116SF2, 13, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F1810SF0, 13, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F12SF1, 15, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F12SF2, 15, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F116SF0, 14, EvalType::RoyalFlush, 400, 4000, EvalType::JacksBetter, 1},
    {Paytable::F100SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F100SF2, 11, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F105SF3, 12, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F105SF4, 12, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
    {Paytable::F106SF0, 10, EvalType::RoyalFlush_NoWilds, 500, 5000, EvalType::TwoPair, 1},
    {Paytable::F108SF0, 10, EvalType::RoyalFlush_NoWilds, 100, -1, EvalType::TwoPair, 1},
    {Paytable::F110SF1, 11, EvalType::RoyalFlush, 250, 4000, EvalType::PairAces, 1},
    {Paytable::F111SF0, 11, EvalType::RoyalFlush, 250, 4000, EvalType::KingsBetter, 1},
    {Paytable::F111SF2, 11, EvalType::RoyalFlush, 250, 4000, EvalType::KingsBetter, 1},
    {Paytable::F114SF0, 14, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F114SF1, 14, EvalType::RoyalFlush, 250, 4000, EvalType::JacksBetter, 1},
    {Paytable::F189SF1, 12, EvalType::RoyalFlush_NoWilds, 250, 4000, EvalType::ThreeKind, 1},
};

TEST(PaytableValuesTest, EverySchedulePresentWithItsRowsAndEnds) {
  // Together with the lookups below, equal sizes rule out a schedule that is not listed in the
  // table.
  EXPECT_EQ(PaytableValues::Paytables().size(), std::size(kSchedules));
  for (const auto& s : kSchedules) {
    const auto* rows = PaytableValues::GetPaytable(s.family);
    // A failed ASSERT leaves the test, which protects the reads below: a null list cannot be
    // dereferenced, and front() and back() need at least one row. The schedules after the failing
    // one are then not checked, and the family name in the message tells where the loop stopped.
    ASSERT_NE(rows, nullptr) << Paytable::GetFamilyName(s.family);
    ASSERT_EQ(rows->size(), s.rows) << Paytable::GetFamilyName(s.family);
    EXPECT_EQ(rows->front().eval, s.top);
    EXPECT_EQ(rows->front().betFactor, s.topPay);
    EXPECT_EQ(rows->front().maxBonus, s.topMax);
    EXPECT_EQ(rows->back().eval, s.last);
    EXPECT_EQ(rows->back().betFactor, s.lastPay);
    // Covers the middle rows as well as the ends: no built-in row may set this flag.
    for (const auto& row : *rows) EXPECT_FALSE(row.maxBonusOnBonusBetOnly);
  }
}

// F12SFO ends in the letter O, not in a zero. Asking by that name must return the rows of F6SF3,
// twelve as in the table above.
TEST(PaytableValuesTest, SharedValueHoldsTheF6SF3Schedule) {
  const auto* rows = PaytableValues::GetPaytable(Paytable::F12SFO);
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->size(), 12u);
  // Rows inside the list are read because the ends do not tell schedules apart: F6SF0 also has 12
  // rows running from RoyalFlush at 250 to JacksBetter at 1.
  EXPECT_EQ((*rows)[3].eval, EvalType::FourJQKs);
  EXPECT_EQ((*rows)[6].betFactor, 6);
}

TEST(PaytableValuesTest, RowsBelowTheTopHaveNoMaximumBonusUnlessGiven) {
  const auto* jokers = PaytableValues::GetPaytable(Paytable::F108SF0);
  ASSERT_NE(jokers, nullptr);
  // The maximum need not sit on the top row: here the first row has none and the second pays 4000.
  EXPECT_EQ((*jokers)[0].maxBonus, -1);
  EXPECT_EQ((*jokers)[1].maxBonus, 4000);
  const auto* f116 = PaytableValues::GetPaytable(Paytable::F116SF0);
  ASSERT_NE(f116, nullptr);
  // In F116SF0 the third row carries a maximum of its own, besides the one on the top row, while
  // the fourth falls back to -1.
  EXPECT_EQ((*f116)[2].betFactor, 800);
  EXPECT_EQ((*f116)[2].maxBonus, 4000);
  EXPECT_EQ((*f116)[3].maxBonus, -1);
}

// A family without rows is answered with null rather than an empty list, so callers have to test
// the pointer before reading.
TEST(PaytableValuesTest, FamilyWithoutScheduleGivesNone) {
  EXPECT_EQ(PaytableValues::GetPaytable(Paytable::F0SF1), nullptr);
  // Two lookups must give the same address, not merely equal rows, so a caller may keep the
  // pointer between calls.
  EXPECT_EQ(PaytableValues::GetPaytable(Paytable::F0SF0),
            PaytableValues::GetPaytable(Paytable::F0SF0));
}

}  // namespace
