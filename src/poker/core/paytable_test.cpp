/*
 * Checks pay calculation, row lookups, overrides, family names and wild codes, along with the hand
 * labels of EvalLabels. The pay tests share a fixture with the F0SF0 schedule and fixed bet
 * limits. Its overrides start out detached, and each test that needs them attaches them itself,
 * because attaching before or after SetMaxBets changes the stored pays.
 */
#include "poker/core/paytable.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable_overrides.h"
#include "poker/core/test_cards.h"

namespace {

// Both maximums are 5, so the betMax flag alone decides whether the bool form of CalculateWin
// looks for an override.
class FixedBetLimits : public BetLimits {
 public:
  int MaximumBetPerHand() const override { return 5; }
  int GetMaximumTotalBet() const override { return 5; }
  bool IsBetMax() const override { return betMax; }
  bool betMax = true;
};

class PaytableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paytable = test_cards::FromSchedule(Paytable::F0SF0);
    paytable->betLimits = &limits;
    // The full house is split over two entries, so finding bet 5 requires the search to continue
    // past the first one.
    overrides.overrides = {{EvalType::FullHouse, {{3, 100}}}, {EvalType::FullHouse, {{5, 4000}}}};
  }
  FixedBetLimits limits;
  std::unique_ptr<Paytable> paytable;
  PaytableOverrides overrides;
};

TEST_F(PaytableTest, PayIsBetTimesTheRowUnlessAnOverrideNamesThatBet) {
  // The full house row pays 9 per credit, giving 9, 18, 27, 36 and 45.
  for (int bet = 1; bet <= 5; ++bet)
    EXPECT_EQ(paytable->CalculateWin(EvalType::FullHouse, bet), 9 * bet);
  paytable->SetOverrides(&overrides);
  EXPECT_EQ(paytable->CalculateWin(EvalType::FullHouse, 5), 4000);
  EXPECT_EQ(paytable->CalculateWin(EvalType::FullHouse, 3), 100);
  // No override names bet 4, so the row applies: 9 * 4 = 36.
  EXPECT_EQ(paytable->CalculateWin(EvalType::FullHouse, 4), 36);
  // FiveKind has neither a row nor an override here.
  EXPECT_EQ(paytable->CalculateWin(EvalType::FiveKind, 5), 0);
}

TEST_F(PaytableTest, PayDoesNotWrapOnHugeBets) {
  EXPECT_EQ(paytable->CalculateWin(EvalType::RoyalFlush, std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
}

TEST_F(PaytableTest, MaximumBetPayUsesTheRowOrTheOverrideAtTheMaximumTotalBet) {
  // Run before the overrides are attached, so the full house row stores 9 * 5 = 45. The later
  // check with betMax off relies on that value.
  paytable->SetMaxBets();
  // Passing `true` selects the bool overload, which reads the stored maximum-bet pay.
  EXPECT_EQ(paytable->CalculateWin(EvalType::RoyalFlush, true), 4000);
  EXPECT_EQ(paytable->CalculateWin(EvalType::FullHouse, true), 45);
  paytable->SetOverrides(&overrides);
  EXPECT_EQ(paytable->CalculateWin(EvalType::FullHouse, true), 4000);
  // Short of the maximum total bet (a bonus bet left out) the override is not the bet placed.
  limits.betMax = false;
  EXPECT_EQ(paytable->CalculateWin(EvalType::FullHouse, true), 45);
  limits.betMax = true;

  engine::LogCapture capture;
  // The int form returns 0 silently for a missing row; this form also logs an error.
  EXPECT_EQ(paytable->CalculateWin(EvalType::FiveKind, true), 0);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "No PT item found for FiveKind in F0SF0."));
}

TEST_F(PaytableTest, DerivedMaximumBetPaysTakeOverridesAndKeepSetValues) {
  // Attached before SetMaxBets this time, so the full house stores the override's 4000 instead of
  // 45. The royal's 4000 owes nothing to the overrides, which name only the full house.
  paytable->SetOverrides(&overrides);
  paytable->SetMaxBets();
  EXPECT_EQ(paytable->GetItem(EvalType::RoyalFlush)->maxBetPay, 4000);
  EXPECT_EQ(paytable->GetItem(EvalType::FullHouse)->maxBetPay, 4000);
  EXPECT_EQ(paytable->GetItem(EvalType::JacksBetter)->maxBetPay, 5);
}

TEST_F(PaytableTest, RowLookups) {
  // The schedule has nine rows, so the first counts as 8 from the end and the last as 0.
  EXPECT_EQ(paytable->GetIndexOf(EvalType::RoyalFlush), 8);
  EXPECT_EQ(paytable->GetIndexOf(EvalType::JacksBetter), 0);
  EXPECT_EQ(paytable->GetIndexOf(EvalType::FiveKind), -1);
  EXPECT_EQ(paytable->GetSingleCreditPayForEval(EvalType::Flush), 6);
  EXPECT_EQ(paytable->GetSingleCreditPayForEval(EvalType::FiveKind), 0);
  EXPECT_EQ(paytable->TopAward(), EvalType::RoyalFlush);
  // A default-constructed paytable has no rows.
  EXPECT_EQ(Paytable().TopAward(), EvalType::None);
}

TEST(PaytableOverridesTest, EntryWithoutTheBetIsPassedOver) {
  PaytableOverrides overrides;
  overrides.overrides = {{EvalType::Flush, {{1, 7}}}, {EvalType::Flush, {{2, 20}, {2, 30}}}};
  // The first entry has no bet 2 and is skipped; of the two pays for bet 2 in the second, the
  // earlier one wins.
  EXPECT_EQ(overrides.GetOverridePayFor(EvalType::Flush, 2), 20);
  EXPECT_EQ(overrides.GetOverridePayFor(EvalType::Flush, 3), std::nullopt);
  EXPECT_EQ(overrides.GetOverridePayFor(EvalType::Straight, 1), std::nullopt);
}

// Walks every value from 0 to 90 and adds up the bool results, so a family added to or dropped
// from either set changes a total. Update the totals together with the sets.
TEST(PaytableFamilyTest, JokerAndWildSetsAreExact) {
  int jokers = 0, wilds = 0;
  for (int family = 0; family < Paytable::kFamilyValueCount; ++family) {
    jokers += Paytable::HasJokerFamily(static_cast<Paytable::Family>(family));
    wilds += Paytable::IsWildFamily(static_cast<Paytable::Family>(family));
  }
  EXPECT_EQ(jokers, 5);
  EXPECT_EQ(wilds, 11);
  EXPECT_TRUE(Paytable::HasJokerFamily(Paytable::F8SF5));
  EXPECT_TRUE(Paytable::IsWildFamily(Paytable::F9SF3));
  EXPECT_FALSE(Paytable::IsWildFamily(Paytable::F9SF4));
}

TEST(PaytableFamilyTest, NamesAndDisplayNames) {
  EXPECT_EQ(Paytable::GetFamilyTypeString(Paytable::JacksBetter), "Jacks Or Better");
  EXPECT_EQ(Paytable::GetFamilyTypeString(Paytable::TripleBonusPlus), "Triple Bonus Plus");
  // Types run from 0 to 24, which makes 25 the first value out of range.
  EXPECT_EQ(Paytable::GetFamilyTypeString(25), "");
  // F5SF2 is 90, the last slot of the name table, so a missing or extra name before it would show
  // up here.
  EXPECT_EQ(Paytable::GetFamilyName(Paytable::F5SF2), "F5SF2");
  EXPECT_EQ(Paytable::GetFamilyName(76), "F6SF3");
  EXPECT_EQ(Paytable::ParseFamily("F12SFO"), Paytable::F6SF3);
  EXPECT_EQ(Paytable::ParseFamily("F1810SF0"), Paytable::F1810SF0);
  EXPECT_EQ(Paytable::ParseFamily("F99SF0"), std::nullopt);
}

TEST(PaytableWildsTest, WildCodesAndCardMatching) {
  const auto deuces = test_cards::FromSchedule(Paytable::F9SF1);
  EXPECT_EQ(deuces->Wilds(), (std::vector<int>{0, 13, 26, 39}));
  EXPECT_TRUE(deuces->CardIsWild(Card(26)));
  // Code 26 is rank 0 of suit 2; 27 is the next rank in that suit and is not wild.
  EXPECT_FALSE(deuces->CardIsWild(Card(27)));
  Paytable joker;
  // The suit has no effect on a joker's code: the result is 52, not a value shifted by 13 per
  // suit.
  joker.wilds.emplace_back(Card::Joker, Card::Hearts);
  // Needed because the card was added by hand and Awake has not run on this paytable.
  joker.RebuildWilds();
  EXPECT_EQ(joker.Wilds(), std::vector<int>{52});
}

TEST(EvalLabelsTest, LabelsAndTwoLineLabels) {
  EXPECT_EQ(EvalLabels::GetHandLabel(EvalType::FourKind), "4 of a Kind");
  // The second argument asks for upper case.
  EXPECT_EQ(EvalLabels::GetHandLabel(EvalType::JacksBetter, true), "JACKS OR BETTER");
  EXPECT_EQ(EvalLabels::GetHandLabel(EvalType::None), "");
  EXPECT_EQ(EvalLabels::GetMultiLineHandLabel(EvalType::Flush), "Flush");
  EXPECT_EQ(EvalLabels::GetMultiLineHandLabel(EvalType::StraightFlush, true), "STRAIGHT\nFLUSH");
  // The trailing space is part of the expected label.
  EXPECT_EQ(EvalLabels::GetMultiLineHandLabel(EvalType::FourKind_BlackJackKicker),
            "4 of a Kind\nw/ Black Jack ");
  EXPECT_EQ(EvalLabels::GetMultiLineHandLabel(EvalType::FourJQKs), "4 Js,Qs,Ks");
  engine::LogCapture capture;
  // A value outside the enumeration yields an empty label and a logged error.
  EXPECT_EQ(EvalLabels::GetHandLabel(static_cast<EvalType>(-1)), "");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "eval"));
}

}  // namespace
