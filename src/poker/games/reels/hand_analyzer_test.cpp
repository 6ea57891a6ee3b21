/*
 * Runs one parameterised test over a table of hands, each with its wild positions, its category
 * and the mask expected for it. The hand text becomes card codes, then cards, then the pointers
 * that the analyzer takes. The resulting flags are compared as text, so a mismatch shows which
 * positions differ.
 */
#include "poker/games/reels/hand_analyzer.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "poker/core/test_cards.h"

namespace {

struct MaskCase {
  const char* hand;
  // Positions of the wild cards.
  std::vector<int> wilds;
  EvalType eval;
  const char* mask;
};

// GoogleTest finds this overload by argument lookup and names a failing case by its hand and
// category number.
void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.hand << " as " << static_cast<int>(c.eval); }

std::string Marks(const HandAnalyzer::Flags& mask) {
  std::string text;
  for (bool on : mask) text += on ? 'x' : '.';
  return text;
}

class HandAnalyzerMask : public testing::TestWithParam<MaskCase> {};

TEST_P(HandAnalyzerMask, MarksTheCardsThatMakeTheCategory) {
  const MaskCase& c = GetParam();
  std::vector<Card> cards;
  for (int code : test_cards::Hand(c.hand)) cards.emplace_back(code);
  HandAnalyzer::Cards pointers{};
  // Taken only once the vector is complete, because growing it could move the cards and leave
  // earlier pointers dangling.
  for (std::size_t i = 0; i < 5; ++i) pointers[i] = &cards[i];
  HandAnalyzer::Flags wilds{};
  for (int w : c.wilds) wilds[static_cast<std::size_t>(w)] = true;
  EXPECT_EQ(Marks(HandAnalyzer::GetCardResultMask(pointers, wilds, c.eval)), c.mask);
}

using E = EvalType;
// The category is given and not checked against the hand, so four Kings asked as FourAces must
// flag nothing. The last row covers a category that has no case in the switch, although the hand
// does hold a pair of Kings.
INSTANTIATE_TEST_SUITE_P(
    Categories, HandAnalyzerMask,
    testing::Values(MaskCase{"Jh Jd 5s 7c 9h", {}, E::JacksBetter, "xx..."},
                    MaskCase{"2h Jd 5s 7c 9h", {0}, E::JacksBetter, "xx..."},
                    // A pair below Jacks is no group, even with a wild card nowhere near it.
                    MaskCase{"Th Td 5s 7c 9h", {}, E::JacksBetter, "....."},
                    MaskCase{"5h 5d 5s 5c 9h", {}, E::Four5thruKs, "xxxx."},
                    MaskCase{"3h 3d Ks 3s 3c", {}, E::Four234s, "xx.xx"},
                    MaskCase{"Th Td Ts 4c Tc", {}, E::Four2thru10s, "xxx.x"},
                    MaskCase{"2h 2d 2s 2c 9h", {0, 1, 2, 3}, E::FourWilds, "xxxx."},
                    MaskCase{"Ah As Ad 9c Ac", {}, E::FourAces, "xxx.x"},
                    MaskCase{"Kh Ks Kd Kc 9c", {}, E::FourAces, "....."},
                    MaskCase{"Qh Qs 4d Qc 9c", {}, E::ThreeKind, "xx.x."},
                    MaskCase{"8h 8s Kd Kc 3c", {}, E::TwoPair, "xxxx."},
                    MaskCase{"3c 8h Kd 8s Kc", {}, E::TwoPair, ".xxxx"},
                    MaskCase{"Ah 4s 9d Ac 3c", {}, E::PairAces, "x..x."},
                    MaskCase{"2h 3s 4d 5c 6c", {}, E::Straight, "xxxxx"},
                    MaskCase{"2h 7h 4h 9h Kh", {}, E::Flush, "xxxxx"},
                    MaskCase{"2h 2s 4d 4c 4h", {}, E::FullHouse, "xxxxx"},
                    MaskCase{"2h 2s 4d 5c 7h", {}, E::None, "....."},
                    MaskCase{"Kh Ks 4d 5c 7h", {}, E::KingsBetter, "....."}));

}  // namespace
