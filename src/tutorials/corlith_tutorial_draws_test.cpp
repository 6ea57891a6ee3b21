/*
 * Holds the fixed second-draw table to what the tutorial needs from it. One test joins each row to
 * the two held sevens, looks for repeated cards and asks the real evaluator for the hand's class,
 * and the other compares five rows card by card. Both work on the integer Eval of a Card, or its
 * rank and suit, so no dealer or game has to run.
 */
#include "tutorials/corlith_tutorial_draws.h"

#include <array>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "poker/core/eval_type.h"
#include "poker/core/poker_evaluator.h"
#include "poker/core/test_cards.h"

namespace {

int Code(Card::Ranks rank, Card::Suits suit) { return Card(rank, suit).Eval; }

// The second deal's five; the sevens at 0 and 4 are held, the other three discarded.
const std::array<int, 5> kSecondDeal{Code(Card::Seven, Card::Diamonds), Code(Card::Two, Card::Clubs),
                                     Code(Card::Five, Card::Hearts), Code(Card::Nine, Card::Diamonds),
                                     Code(Card::Seven, Card::Spades)};

// The row lands on indices 1 to 3, so the sevens at 0 and 4 stay: row 0 gives 7D AD 3H 7H 7S,
// three of a kind.
std::array<int, 5> DrawnHand(const CorlithTutorialDrawRow& row) {
  std::array<int, 5> hand = kSecondDeal;
  for (std::size_t i = 0; i < row.size(); ++i) hand[i + 1] = Code(row[i].rank, row[i].suit);
  return hand;
}

TEST(CorlithTutorialDrawsTest, EveryRowWithTheSevensHeldMakesItsClassFromCardsTheHandCanDraw) {
  const auto jacks = test_cards::FromSchedule(Paytable::F0SF0);
  std::map<int, EvalType> expected;
  for (int row : {0, 8, 23, 40, 43, 47, 49, 56, 57, 59, 62, 63, 74, 76, 78, 85, 86, 99})
    expected[row] = EvalType::ThreeKind;
  for (int row : {1, 5, 6, 20, 27, 30, 36, 46, 48, 54, 58, 65, 82, 93}) expected[row] = EvalType::TwoPair;
  for (int row : {32, 68, 92}) expected[row] = EvalType::FullHouse;
  expected[9] = EvalType::FourKind;

  const auto& rows = CorlithTutorialDraws();
  std::map<EvalType, int> counts;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::array<int, 5> hand = DrawnHand(rows[i]);
    // Seeded with all five dealt cards, since a discarded card can't be drawn again in the same
    // hand.
    std::set<int> seen(kSecondDeal.begin(), kSecondDeal.end());
    for (const CorlithTutorialCard& card : rows[i])
      EXPECT_TRUE(seen.insert(Code(card.rank, card.suit)).second)
          << "row " << i << " draws a card twice or one of the deal's";
    const auto found = expected.find(static_cast<int>(i));
    // Rows missing from the map must evaluate to None: a pair of sevens is below what the jacks
    // schedule pays.
    const EvalType want = found == expected.end() ? EvalType::None : found->second;
    const EvalType eval = PokerEvaluator::Evaluate(hand, *jacks);
    EXPECT_EQ(eval, want) << "row " << i << ": " << EvalTypeName(eval);
    // The table has 102 rows but only the first hundred are tallied: 100 less 18, 14, 3 and 1
    // leaves 64.
    if (i < 100) ++counts[eval];
  }
  EXPECT_EQ(counts[EvalType::None], 64);
}

TEST(CorlithTutorialDrawsTest, TheFixedRowsStandAsGiven) {
  const auto& rows = CorlithTutorialDraws();
  // Order counts here: rows 68 and 92 hold the same three aces in different positions.
  const auto is = [](const CorlithTutorialDrawRow& row, std::array<CorlithTutorialCard, 3> cards) {
    for (std::size_t i = 0; i < 3; ++i)
      if (row[i].rank != cards[i].rank || row[i].suit != cards[i].suit) return false;
    return true;
  };
  EXPECT_TRUE(is(rows[0], {{{Card::Ace, Card::Diamonds}, {Card::Three, Card::Hearts}, {Card::Seven, Card::Hearts}}}));
  EXPECT_TRUE(is(rows[9], {{{Card::Seven, Card::Clubs}, {Card::Seven, Card::Hearts}, {Card::Three, Card::Spades}}}));
  EXPECT_TRUE(is(rows[32], {{{Card::Three, Card::Spades}, {Card::Three, Card::Clubs}, {Card::Seven, Card::Clubs}}}));
  EXPECT_TRUE(is(rows[68], {{{Card::Ace, Card::Diamonds}, {Card::Ace, Card::Hearts}, {Card::Ace, Card::Clubs}}}));
  EXPECT_TRUE(is(rows[92], {{{Card::Ace, Card::Diamonds}, {Card::Ace, Card::Clubs}, {Card::Ace, Card::Hearts}}}));
}

}  // namespace
