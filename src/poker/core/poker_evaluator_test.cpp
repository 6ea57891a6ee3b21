/*
 * Checks hand evaluation from single category tests up to whole schedules, ending with a count
 * over every five-card hand of a 52-card pack. The case table drives two tests, one that compares
 * each result and one that makes sure the table itself holds passing hands. Everything runs on the
 * one shared tester, so the test of reported card positions reads it directly after the evaluation
 * that set them.
 */
#include "poker/core/poker_evaluator.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/log.h"
#include "poker/core/paytable.h"
#include "poker/core/test_cards.h"

namespace {

using test_cards::Hand;

// Which cards are passed as wild. NoWilds means an empty list, yet a joker in the hand still acts
// as wild, because PCat treats code 52 that way without a list entry.
enum Wilds { NoWilds, Deuces };

// One hand against one category. The category is tested alone, so passes says nothing about which
// row a paytable would pick for the same hand.
struct Case {
  EvalType eval;
  const char* hand;
  Wilds wilds;
  bool passes;
};

// Hands that make each category and near misses that must not.
const Case kCases[] = {
    {EvalType::RoyalFlush, "As Ks Qs Js Ts", NoWilds, true},
    {EvalType::RoyalFlush, "9s Ks Qs Js Ts", NoWilds, false},
    {EvalType::RoyalFlush, "As 2s 3s 4s 5s", NoWilds, false},
    {EvalType::RoyalFlush, "As Ks Qs Js --", NoWilds, false},
    {EvalType::StraightFlush, "9s Ks Qs Js Ts", NoWilds, true},
    {EvalType::StraightFlush, "As 2s 3s 4s 5s", NoWilds, true},
    {EvalType::StraightFlush, "As 2s 3s 4s 5h", NoWilds, false},
    {EvalType::Straight, "As 2s 3s 4s 5h", NoWilds, true},
    {EvalType::Straight, "Ts Jh Qd Kc Ac", NoWilds, true},
    {EvalType::Straight, "Ks As 2s 3s 4h", NoWilds, false},
    {EvalType::Straight, "2s 3h 4d 5c 7c", NoWilds, false},
    {EvalType::Straight, "2s 2h 4d 5c 3c", NoWilds, false},
    {EvalType::Straight, "2s 2h Ad 5c 3c", Deuces, true},
    {EvalType::Flush, "2h 5h 9h Jh Kh", NoWilds, true},
    {EvalType::Flush, "2h 5h 9h Jh Kd", NoWilds, false},
    {EvalType::Flush, "2s 5h 9h Jh Kh", Deuces, true},
    {EvalType::Flush, "Jk 5h 9h Jh Kh", NoWilds, true},
    {EvalType::FullHouse, "Ks Kh Kd 4c 4s", NoWilds, true},
    {EvalType::FullHouse, "Ks Kh Kd Kc 4s", NoWilds, false},
    {EvalType::FullHouse, "Ks Kh 2d 4c 4s", Deuces, true},
    {EvalType::FullHouse, "Ks Kh 2d 4c 5s", Deuces, false},
    {EvalType::FourKind, "Ks Kh Kd Kc 2s", NoWilds, true},
    {EvalType::FourKind, "Ks Kh Kd 2c 3s", NoWilds, false},
    {EvalType::FourKind, "2s 2h 2d 7c 9s", Deuces, true},
    {EvalType::ThreeKind, "7s 7h 7d 2c Ks", NoWilds, true},
    {EvalType::ThreeKind, "7s 7h 6d 2c Ks", NoWilds, false},
    {EvalType::ThreeKind, "Jk Ks Kh 4d 9c", NoWilds, true},
    {EvalType::TwoPair, "Js Jh 5d 5c 9s", NoWilds, true},
    {EvalType::TwoPair, "Js Jh 5d 6c 9s", NoWilds, false},
    {EvalType::JacksBetter, "Js Jh 5d 6c 9s", NoWilds, true},
    {EvalType::JacksBetter, "Ts Th As Kc 2s", NoWilds, false},
    {EvalType::JacksBetter, "Jk Th 5s Kc 2s", NoWilds, true},
    {EvalType::KingsBetter, "Ks Kh 5d 6c 9s", NoWilds, true},
    {EvalType::KingsBetter, "Qs Qh 5d 6c 9s", NoWilds, false},
    {EvalType::KingsBetter, "Jk Kh 7d 4c 9s", NoWilds, true},
    {EvalType::PairAces, "As Ah 5d 6c 9s", NoWilds, true},
    {EvalType::PairAces, "Ks Kh 5d 6c 9s", NoWilds, false},
    {EvalType::FourAces, "As Ah Ad Ac 5s", NoWilds, true},
    {EvalType::FourAces, "Ks Kh Kd Kc 5s", NoWilds, false},
    // Three wild cards with a Five and an Ace make four Fives, not four Aces.
    {EvalType::FourAces, "2s 2h 2d 5c As", Deuces, false},
    {EvalType::Four5thruKs, "2s 2h 2d 5c As", Deuces, true},
    {EvalType::Four234s, "3s 3h 3d 3c 9s", NoWilds, true},
    {EvalType::Four234s, "5s 5h 5d 5c 9s", NoWilds, false},
    {EvalType::Four5thruKs, "5s 5h 5d 5c 9s", NoWilds, true},
    {EvalType::Four5thruKs, "As Ah Ad Ac 9s", NoWilds, false},
    {EvalType::Four234s_A234Kicker, "3s 3h 3d 3c As", NoWilds, true},
    {EvalType::Four234s_A234Kicker, "3s 3h 3d 3c 2s", NoWilds, true},
    {EvalType::Four234s_A234Kicker, "3s 3h 3d 3c 9s", NoWilds, false},
    {EvalType::FourAces_234Kicker, "As Ah Ad Ac 2s", NoWilds, true},
    {EvalType::FourAces_234Kicker, "As Ah Ad Ac 5s", NoWilds, false},
    {EvalType::FourAces_234Kicker, "As Ah Ad Ac --", NoWilds, false},
    {EvalType::FourAces_JQKKicker, "As Ah Ad Ac Ks", NoWilds, true},
    {EvalType::FourAces_JQKKicker, "As Ah Ad Ac Ts", NoWilds, false},
    {EvalType::FourJQK_JQKAKicker, "Qs Qh Qd Qc As", NoWilds, true},
    {EvalType::FourJQK_JQKAKicker, "Qs Qh Qd Qc Ts", NoWilds, false},
    {EvalType::Four234s_AKicker, "4s 4h 4d 4c As", NoWilds, true},
    {EvalType::Four234s_AKicker, "4s 4h 4d 4c 2s", NoWilds, false},
    {EvalType::Four234s_234Kicker, "4s 4h 4d 4c 2s", NoWilds, true},
    {EvalType::Four234s_234Kicker, "4s 4h 4d 4c As", NoWilds, false},
    {EvalType::FourJQKs, "Js Jh Jd Jc 2s", NoWilds, true},
    {EvalType::FourJQKs, "As Ah Ad Ac 2s", NoWilds, false},
    {EvalType::Four2thru10s, "Ts Th Td Tc 2s", NoWilds, true},
    {EvalType::Four2thru10s, "Js Jh Jd Jc 2s", NoWilds, false},
    {EvalType::Four5thru10s, "Ts Th Td Tc 2s", NoWilds, true},
    {EvalType::Four5thru10s, "4s 4h 4d 4c 2s", NoWilds, false},
    {EvalType::FourAces_BlackJackKicker, "As Ah Ad Ac Js", NoWilds, true},
    {EvalType::FourAces_BlackJackKicker, "As Ah Ad Ac Jh", NoWilds, false},
    {EvalType::Four234s_BlackJackKicker, "2s 2h 2d 2c Jc", NoWilds, true},
    {EvalType::Four234s_BlackJackKicker, "2s 2h 2d 2c Jd", NoWilds, false},
    {EvalType::FourKind_BlackJackKicker, "9s 9h 9d 9c Jc", NoWilds, true},
    {EvalType::FourKind_BlackJackKicker, "Js Jh Jd Jc 9s", NoWilds, false},
    {EvalType::FourAcesOrJacks, "Js Jh Jd Jc 9s", NoWilds, true},
    {EvalType::FourAcesOrJacks, "As Ah Ad Ac 9s", NoWilds, true},
    {EvalType::FourAcesOrJacks, "Ks Kh Kd Kc 9s", NoWilds, false},
    {EvalType::FourAcesOrJacks, "Js Jh Jd 2c 9s", Deuces, false},
    {EvalType::FiveKind_AceKicker, "As Ah Ad Ac Jk", NoWilds, false},
    {EvalType::FourWilds, "2s 2h 2d 2c 5s", Deuces, true},
    {EvalType::FourWilds, "2s 2h 2d 5c 5s", Deuces, false},
    {EvalType::RoyalFlush_Wilds, "2s 2h Ts Js Qs", Deuces, true},
    {EvalType::RoyalFlush_Wilds, "2s 2h 9s Ts Js", Deuces, false},
    {EvalType::RoyalFlush_NoWilds, "2s 2h Ts Js Qs", Deuces, false},
    {EvalType::RoyalFlush_NoWilds, "As Ks Qs Js Ts", Deuces, true},
    {EvalType::RoyalFlush_NoWilds, "Jk Ks Qs Js Ts", NoWilds, false},
    {EvalType::FiveKind, "2s 2h 7d 7c 7s", Deuces, true},
    {EvalType::FiveKind, "2s 7h 7d 6c 7s", Deuces, false},
    {EvalType::FiveKind, "Jk Ah Ad Ac As", NoWilds, true},
    {EvalType::FourTwos_AceKicker, "2s 2h 2d 2c As", Deuces, true},
    {EvalType::FourTwos_AceKicker, "2s 2h 2d 2c Ks", Deuces, false},
    {EvalType::FiveKind_Aces, "2s 2h Ad Ac As", Deuces, true},
    {EvalType::FiveKind_Aces, "2s 2h Kd Kc Ks", Deuces, false},
    {EvalType::FiveKind_3thru5s, "2s 2h 5d 5c 5s", Deuces, true},
    {EvalType::FiveKind_3thru5s, "2s 2h 6d 6c 6s", Deuces, false},
    {EvalType::FiveKind_6thruKs, "2s 2h 6d 6c 6s", Deuces, true},
    {EvalType::FiveKind_6thruKs, "2s 2h Ad Ac As", Deuces, false},
    {EvalType::FiveKind_1Deuce, "2s Kh Kd Kc Ks", Deuces, true},
    {EvalType::FiveKind_1Deuce, "2s 2h Kd Kc Ks", Deuces, false},
    {EvalType::FourKind_NoWild, "Ks Kh Kd Kc 5s", Deuces, true},
    {EvalType::FourKind_NoWild, "2s Kh Kd Kc 5s", Deuces, false},
    {EvalType::FourKind_NoWild, "Jk Kh Kd Kc 5s", NoWilds, true},
    {EvalType::FiveJokers, "Jk Jk Jk Jk Jk", NoWilds, true},
    {EvalType::FiveJokers, "Jk As Ah Ad Ac", NoWilds, false},
    {EvalType::FourJokers, "Jk Ks Kh Kd 5c", NoWilds, true},
    {EvalType::FourJokers, "Ks Jk Kh Kd 5c", NoWilds, false},
    {EvalType::FourKind_LB, "7s 7h 7d 4s 3c", NoWilds, true},
    {EvalType::FourKind_LB, "7s 7h 7d Ac 6s", NoWilds, true},
    {EvalType::FourKind_LB, "7s 7h 7d As 5c", NoWilds, false},
    {EvalType::FourKind_LB, "Js Jh Jd 5c 6s", NoWilds, false},
    {EvalType::FourKind_LB, "Js Jh Jd Jc 6s", NoWilds, true},
    {EvalType::FourKind_234LB, "3s 3h 3d As 2c", NoWilds, true},
    {EvalType::FourKind_234LB, "5s 5h 5d As 4c", NoWilds, false},
    {EvalType::FourKind_5ThruKLB, "5s 5h 5d As 4c", NoWilds, true},
    {EvalType::FourKind_5ThruKLB, "3s 3h 3d As 2c", NoWilds, false},
    {EvalType::None, "As Ks Qs Js Ts", NoWilds, false},
};

TEST(PokerEvaluatorTest, EachCategoryPassesItsHandsAndRejectsNearMisses) {
  for (const auto& c : kCases) {
    std::span<const int> wilds;
    if (c.wilds == Deuces) wilds = test_cards::kDeuces;
    EXPECT_EQ(PokerEvaluator::EvaluateSpecific(Hand(c.hand), wilds, c.eval), c.passes)
        << EvalTypeName(c.eval) << " " << c.hand;
  }
}

// Guards the case table: with rejected hands only, a category test that fails on everything would
// go unnoticed.
TEST(PokerEvaluatorTest, EveryCategoryHasAHandThatPassesIt) {
  std::vector<bool> covered(kEvalTypeCount, false);
  for (const auto& c : kCases)
    if (c.passes) covered[static_cast<int>(c.eval)] = true;
  for (int eval = 0; eval < kEvalTypeCount; ++eval) {
    const auto type = static_cast<EvalType>(eval);
    // None maps to -1, a number no category test answers to, and the table holds just a rejected
    // hand for FiveKind_AceKicker, so neither can be marked as covered.
    if (type == EvalType::None || type == EvalType::FiveKind_AceKicker) continue;
    EXPECT_TRUE(covered[eval]) << EvalTypeName(type);
  }
}

TEST(PokerEvaluatorTest, QuickFourReportsThePositionsOfTheCompletingCards) {
  auto& pcat = PokerEvaluator::Pcat();
  // Three Sevens with a Four and a Three: 4 + 3 = 7 meets the sum rule, and the positions reported
  // are the indexes of those two cards as dealt, 1 and 3.
  ASSERT_TRUE(PokerEvaluator::EvaluateSpecific(Hand("7s 4h 7d 3s 7c"), {}, EvalType::FourKind_LB));
  EXPECT_TRUE(pcat.isLB);
  EXPECT_EQ(pcat.getLBcard1(), 1);
  EXPECT_EQ(pcat.getLBcard2(), 3);

  // A real four passes the same category without the sum rule, so isLB must be false. The -1 shows
  // that the position 1 left by the hand before was cleared.
  ASSERT_TRUE(PokerEvaluator::EvaluateSpecific(Hand("Ks Kh Kd Kc 5s"), {}, EvalType::FourKind_LB));
  EXPECT_FALSE(pcat.isLB);
  EXPECT_EQ(pcat.getLBcard1(), -1);
}

// A hand gets the first row that passes, so these results depend on the row order as well as on
// the category tests.
TEST(PokerEvaluatorTest, EvaluateNamesTheBestListedCategory) {
  const auto jacks = test_cards::FromSchedule(Paytable::F0SF0);
  // The two hands from Ace to Five differ in one suit and drop from straight flush to straight. K
  // A 2 3 4 is None because a run does not wrap, and a pair of Tens falls short of the Jacks that
  // the last row asks for.
  const std::pair<const char*, EvalType> hands[] = {
      {"As Ks Qs Js Ts", EvalType::RoyalFlush},    {"9s Ks Qs Js Ts", EvalType::StraightFlush},
      {"As 2s 3s 4s 5s", EvalType::StraightFlush}, {"As 2h 3s 4s 5s", EvalType::Straight},
      {"Ks Ah 2s 3s 4s", EvalType::None},          {"Js Jh 5d 5c 9s", EvalType::TwoPair},
      {"Ts Th As Kc 2s", EvalType::None},          {"Ks Kh Kd Kc 2s", EvalType::FourKind},
      {"Ks Kh Kd 2c 2s", EvalType::FullHouse},
  };
  for (const auto& [hand, eval] : hands)
    EXPECT_EQ(PokerEvaluator::Evaluate(Hand(hand), *jacks), eval) << hand;

  const auto deuces = test_cards::FromSchedule(Paytable::F9SF1);
  // Four wild Twos would pass ThreeKind as well; FourWilds is named because its row comes first.
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("2s 2h 2d 2c 5s"), *deuces), EvalType::FourWilds);
  // The two wilds stand for King and Ace. The top row, RoyalFlush_NoWilds, turns this hand down
  // because it holds listed wilds.
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("2s 2h Ts Js Qs"), *deuces), EvalType::RoyalFlush_Wilds);
  // The wild Two joins the pair of Sevens. The hand after it has neither a wild nor a pair and
  // makes nothing.
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("2s 7h 7s Js Qd"), *deuces), EvalType::ThreeKind);
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("3s 7h 9s Js Qd"), *deuces), EvalType::None);

  const auto joker = test_cards::FromSchedule(Paytable::F8SF0);
  // The joker fills in for the Ace and counts as a wild, so the hand misses the RoyalFlush_NoWilds
  // row and is named by RoyalFlush.
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("Jk Ks Qs Js Ts"), *joker), EvalType::RoyalFlush);
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("Jk As Ah Ad Ac"), *joker), EvalType::FiveKind);
  // The joker pairs with the highest card, the King, which is just enough for the last row.
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("Jk 7h 4s 9s Kd"), *joker), EvalType::KingsBetter);

  // With no row to try, even a royal flush comes out as None.
  Paytable empty;
  EXPECT_EQ(PokerEvaluator::Evaluate(Hand("As Ks Qs Js Ts"), empty), EvalType::None);
}

// Runs all 2,598,960 hands of a pack without jokers through one schedule. Each hand is counted
// once, under the first row it passes, so the expected numbers are those of categories that
// exclude each other.
TEST(PokerEvaluatorTest, AllHandsOfThePackGiveTheKnownCategoryCounts) {
  const auto paytable = test_cards::FromSchedule(Paytable::F0SF0);
  std::map<EvalType, int> counts;
  std::array<int, 5> hand{};
  // Each index starts above the one before and stops early enough to leave room for the rest, so
  // every combination comes up exactly once.
  for (hand[0] = 0; hand[0] < 48; ++hand[0])
    for (hand[1] = hand[0] + 1; hand[1] < 49; ++hand[1])
      for (hand[2] = hand[1] + 1; hand[2] < 50; ++hand[2])
        for (hand[3] = hand[2] + 1; hand[3] < 51; ++hand[3])
          for (hand[4] = hand[3] + 1; hand[4] < 52; ++hand[4])
            ++counts[PokerEvaluator::Evaluate(hand, *paytable)];

  EXPECT_EQ(counts[EvalType::RoyalFlush], 4);
  // Ten runs in four suits make 40, less the 4 royal flushes.
  EXPECT_EQ(counts[EvalType::StraightFlush], 36);
  EXPECT_EQ(counts[EvalType::FourKind], 624);
  // 13 ranks for the three in 4 ways each, then 12 ranks for the pair in 6 ways: 13 * 4 * 12 * 6.
  EXPECT_EQ(counts[EvalType::FullHouse], 3744);
  // 1287 rank sets in four suits make 5148, less the 40 that are also straights.
  EXPECT_EQ(counts[EvalType::Flush], 5108);
  // Ten runs with 4^5 suit choices make 10240, less the same 40.
  EXPECT_EQ(counts[EvalType::Straight], 10200);
  EXPECT_EQ(counts[EvalType::ThreeKind], 54912);
  EXPECT_EQ(counts[EvalType::TwoPair], 123552);
  // Four ranks from Jack to Ace with 6 suit pairs each, times 220 * 64 ways to choose three other
  // ranks and their suits.
  EXPECT_EQ(counts[EvalType::JacksBetter], 337920);
  // Everything left over, 2,062,860 hands, must be None, so the counts add up to the whole pack.
  EXPECT_EQ(counts[EvalType::None], 2598960 - 4 - 36 - 624 - 3744 - 5108 - 10200 - 54912 -
                                        123552 - 337920);
}

TEST(PokerEvaluatorTest, CategoryOutsideTheEnumerationLogsAndFails) {
  engine::LogCapture capture;
  // 44 is the first value past the table, whose last index is 43.
  EXPECT_EQ(PokerEvaluator::GetPcatForEvalType(static_cast<EvalType>(44)), -1);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "eval"));
  // None lies inside the range: its -1 is read from the table and does not come from the range
  // check.
  EXPECT_EQ(PokerEvaluator::GetPcatForEvalType(EvalType::None), -1);
  // This is the last entry of the table, so entries shifted by one would show up here.
  EXPECT_EQ(PokerEvaluator::GetPcatForEvalType(EvalType::FourKind_5ThruKLB), 18);
}

}  // namespace
