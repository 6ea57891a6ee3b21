/*
 * Checks the hold advisor's evaluators from several sides. Full-deck and per-card count tables are
 * compared with combinatorial totals and with known rows, and chosen hands are compared with the
 * category each must get. A last sweep deals the whole deck to test each evaluator's claim that
 * the suits play alike. The tests reach an evaluator through its accessor function, so its tables
 * are built when a test first asks for them and are then shared by the tests that follow in the
 * same process.
 */
#include "poker/core/stoplight_evaluators.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace poker {
namespace {

// Card codes: rank + 13 x suit (Spades, Clubs, Hearts, Diamonds); rank 0 is the Two.
constexpr int S(int rank) { return rank; }
// For example C(kJack) is 13 + 9 = 22 and S(kJack) is 9, the two codes that EvaluatorF114SF0
// treats as special.
constexpr int C(int rank) { return 13 + rank; }
constexpr int H(int rank) { return 26 + rank; }
constexpr int D(int rank) { return 39 + rank; }
// These are ranks, not card codes; they need S, C, H or D around them to name a card. They also
// serve as count classes, because an ordinary card's class is its rank.
constexpr int kTwo = 0, kThree = 1, kFour = 2, kFive = 3, kSix = 4, kSeven = 5, kEight = 6,
              kNine = 7, kTen = 8, kJack = 9, kQueen = 10, kKing = 11, kAce = 12;
// One past D(kAce) = 51, so the joker deck is the unbroken range 0 to 52 and the sweep below can
// loop over it.
constexpr int kJoker = 52;

// Holds the accessor rather than the evaluator, so setting up the list at program start builds no
// tables.
struct NamedEvaluator {
  const char* name;
  const StoplightEvaluator& (*get)();
};

// The total-count test and the suit test loop over this list, so a new evaluator gets those checks
// only once it is entered here.
const NamedEvaluator kEvaluators[] = {
    {"F0", &EvaluatorF0},           {"F1", &EvaluatorF1},
    {"F4", &EvaluatorF4},           {"F6SF0", &EvaluatorF6SF0},
    {"F12SF1", &EvaluatorF12SF1},   {"F100SF1", &EvaluatorF100SF1},
    {"F110SF1", &EvaluatorF110SF1}, {"F111SF0", &EvaluatorF111SF0},
    {"F114SF0", &EvaluatorF114SF0}, {"F116SF0", &EvaluatorF116SF0},
    {"F8", &EvaluatorF8},           {"F9", &EvaluatorF9},
    {"F10", &EvaluatorF10},         {"F105SF3", &EvaluatorF105SF3},
    {"F1810", &EvaluatorF1810},
};

// Keeps the first cats entries, so that a row can be compared with a list naming just the
// evaluator's own categories.
std::vector<double> Row(const StoplightRow& row, int cats) {
  return std::vector<double>(row.begin(), row.begin() + cats);
}

// Each hand falls in exactly one category, so localCell0 must add up to 52 choose 5 = 2598960, or
// 53 choose 5 = 2869685 with the joker. A draw4Counts row counts the hands holding one given card
// of its class, so it adds up to the choices for the other four cards: 51 choose 4 = 249900, or 52
// choose 4 = 270725.
TEST(StoplightEvaluators, FullDeckCountsCoverEveryHandOnce) {
  for (const NamedEvaluator& named : kEvaluators) {
    SCOPED_TRACE(named.name);
    const StoplightEvaluator& evaluator = named.get();
    const StoplightTables& tables = evaluator.tables();
    const bool joker = evaluator.deckSize == 53;
    const double hands = joker ? 2869685 : 2598960;
    const double perCard = joker ? 270725 : 249900;
    // The 0.0 start makes accumulate add in double. The counts are whole numbers far below 2^53,
    // so the exact comparison is sound.
    EXPECT_EQ(std::accumulate(tables.localCell0.begin(), tables.localCell0.end(), 0.0), hands);
    // One row per count class, not per card code: ordinary cards of equal rank share a row. A
    // wrong size ends the whole test here, before the rows are read.
    ASSERT_EQ(static_cast<int>(tables.draw4Counts.size()), evaluator.numClasses);
    for (const StoplightRow& row : tables.draw4Counts) {
      EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0.0), perCard);
    }
  }
}

// Compares addresses, not contents: callers keep references to the evaluator and its tables, so a
// second call has to give the same objects.
TEST(StoplightEvaluators, TablesAreBuiltOnceAndShared) {
  EXPECT_EQ(&EvaluatorF0().tables(), &EvaluatorF0().tables());
  EXPECT_EQ(&EvaluatorF0(), &EvaluatorF0());
}

// The totals test can't see a hand put in the wrong category, since the sum stays the same. These
// rows pin the split between categories.
TEST(StoplightEvaluators, KnownCountRows) {
  struct Case {
    const char* name;
    const StoplightEvaluator& (*get)();
    int row;  // -1 for the full-deck row
    std::vector<double> counts;
  };
  // Many entries can be checked by hand. In "F0 Two" the 2 counts the straight flushes through one
  // given Two, Ace to Five and Two to Six. In "F8 all" the 20 is four suits times five cards the
  // joker can replace in a royal, and the 13 is the joker with four of a rank. In "F10 all" five
  // of a kind comes to 4 + 24 + 24 = 52 hands per rank with one, two or three Twos: 52 for Aces,
  // 156 for Threes to Fives and 416 for the other eight ranks.
  const Case cases[] = {
      {"F0 all", &EvaluatorF0, -1,
       {2062860, 337920, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}},
      {"F0 Two", &EvaluatorF0, 0, {210195, 21120, 11880, 5280, 510, 493, 360, 60, 2, 0}},
      {"F0 Ace", &EvaluatorF0, 12, {173235, 58080, 11880, 5280, 510, 493, 360, 60, 1, 1}},
      {"F8 all", &EvaluatorF8, -1,
       {2307672, 262956, 123552, 137280, 20532, 7804, 6552, 3120, 180, 20, 13, 4}},
      {"F8 joker", &EvaluatorF8, 13,
       {75852, 93996, 0, 82368, 10332, 2696, 2808, 2496, 144, 20, 13, 0}},
      {"F10 all", &EvaluatorF10, -1,
       {2119728, 355080, 62232, 14472, 12672, 31552, 2068, 416, 156, 52, 480, 44, 4, 4}},
      {"F10 Two", &EvaluatorF10, 0,
       {116172, 93060, 18468, 3824, 2376, 14292, 1028, 248, 93, 31, 260, 44, 4, 0}},
      {"F110SF1 all", &EvaluatorF110SF1, -1,
       {2316300, 84480, 123552, 54912, 10200, 5108, 3744, 432, 144, 48, 36, 4}},
      {"F114SF0 special Jack", &EvaluatorF114SF0, 13,
       {172725, 58080, 11880, 5280, 1020, 491, 360, 0, 0, 48, 8, 3, 1, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StoplightEvaluator& evaluator = c.get();
    const StoplightTables& tables = evaluator.tables();
    // A row of 13 is the extra class, the joker in F8 and a black Jack in F114SF0.
    const StoplightRow& row = c.row < 0 ? tables.localCell0 : tables.draw4Counts[c.row];
    EXPECT_EQ(Row(row, evaluator.numCats), c.counts);
  }
}

// Category numbers belong to one evaluator and don't carry over: 9 is a natural royal in F0, four
// Twos in F9 and five Aces in F10.
TEST(StoplightEvaluators, CategoriesOfTellingHands) {
  struct Case {
    const char* what;
    const StoplightEvaluator& (*get)();
    int cards[5];
    int category;
  };
  // The hands sit on the borders between categories. For F4 a kicker from Ace to Four lifts four
  // Aces from 9 to 11, and four Twos to Fours from 8 to 10. Among the wild hands, a Two with Aces
  // and Fours is a full house (4 in F9), since the Two joins either pair. The Ace plays low in Ace
  // to Five, but King, Ace, Two, Three, Four is no straight.
  const Case cases[] = {
      {"F0 pair of Tens", &EvaluatorF0, {S(kTen), H(kTen), C(kAce), D(kKing), S(kTwo)}, 0},
      {"F0 pair of Jacks", &EvaluatorF0, {S(kJack), H(kJack), C(kFive), D(kNine), S(kTwo)}, 1},
      {"F0 two pair", &EvaluatorF0, {S(kJack), H(kJack), C(kFive), D(kFive), S(kNine)}, 2},
      {"F0 wheel straight flush", &EvaluatorF0, {H(kAce), H(kTwo), H(kThree), H(kFour), H(kFive)}, 8},
      {"F0 wheel straight", &EvaluatorF0, {H(kAce), S(kTwo), H(kThree), H(kFour), H(kFive)}, 4},
      {"F0 no wrap-around", &EvaluatorF0, {H(kKing), S(kAce), H(kTwo), H(kThree), D(kFour)}, 0},
      {"F0 royal", &EvaluatorF0, {C(kAce), C(kKing), C(kQueen), C(kJack), C(kTen)}, 9},
      {"F0 quads", &EvaluatorF0, {S(kKing), H(kKing), C(kKing), D(kKing), S(kTwo)}, 7},
      {"F4 four Twos, Ace", &EvaluatorF4, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kAce)}, 10},
      {"F4 four Threes, Two", &EvaluatorF4, {S(kThree), H(kThree), C(kThree), D(kThree), S(kTwo)}, 10},
      {"F4 four Twos, Five", &EvaluatorF4, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kFive)}, 8},
      {"F4 four Aces, Five", &EvaluatorF4, {S(kAce), H(kAce), C(kAce), D(kAce), S(kFive)}, 9},
      {"F4 four Aces, Four", &EvaluatorF4, {S(kAce), H(kAce), C(kAce), D(kAce), S(kFour)}, 11},
      {"F12SF1 four Kings, Jack", &EvaluatorF12SF1, {S(kKing), H(kKing), C(kKing), D(kKing), S(kJack)}, 10},
      {"F12SF1 four Kings, Ten", &EvaluatorF12SF1, {S(kKing), H(kKing), C(kKing), D(kKing), S(kTen)}, 7},
      {"F12SF1 four Aces, Queen", &EvaluatorF12SF1, {S(kAce), H(kAce), C(kAce), D(kAce), S(kQueen)}, 12},
      {"F116SF0 four Fours, Ace", &EvaluatorF116SF0, {S(kFour), H(kFour), C(kFour), D(kFour), S(kAce)}, 11},
      {"F110SF1 pair of Kings", &EvaluatorF110SF1, {S(kKing), H(kKing), C(kFive), D(kNine), S(kTwo)}, 0},
      {"F111SF0 pair of Kings", &EvaluatorF111SF0, {S(kKing), H(kKing), C(kFive), D(kNine), S(kTwo)}, 1},
      {"F114SF0 four Jacks", &EvaluatorF114SF0, {S(kJack), H(kJack), C(kJack), D(kJack), S(kTwo)}, 9},
      {"F114SF0 Kings, Jack of Clubs", &EvaluatorF114SF0, {S(kKing), H(kKing), C(kKing), D(kKing), C(kJack)}, 10},
      {"F114SF0 Kings, Jack of Diamonds", &EvaluatorF114SF0, {S(kKing), H(kKing), C(kKing), D(kKing), D(kJack)}, 7},
      {"F114SF0 Aces, Jack of Spades", &EvaluatorF114SF0, {S(kAce), H(kAce), C(kAce), D(kAce), S(kJack)}, 12},
      {"F9 four Twos", &EvaluatorF9, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kSeven)}, 9},
      {"F9 three Twos, Ace, King", &EvaluatorF9, {S(kTwo), H(kTwo), C(kTwo), D(kAce), S(kKing)}, 5},
      {"F9 wild royal", &EvaluatorF9, {S(kTwo), H(kTwo), C(kTen), C(kJack), C(kQueen)}, 8},
      {"F9 wheel with a Two", &EvaluatorF9, {S(kTwo), H(kAce), C(kThree), D(kFour), S(kFive)}, 2},
      {"F9 pair pays nothing", &EvaluatorF9, {S(kAce), H(kAce), C(kThree), D(kFour), S(kNine)}, 0},
      {"F9 Two, two pair", &EvaluatorF9, {S(kTwo), H(kAce), C(kAce), D(kFour), S(kFour)}, 4},
      {"F10 five Aces", &EvaluatorF10, {S(kTwo), H(kAce), C(kAce), D(kAce), S(kAce)}, 9},
      {"F10 five Fives", &EvaluatorF10, {S(kTwo), H(kTwo), C(kFive), D(kFive), S(kFive)}, 8},
      {"F10 five Sixes", &EvaluatorF10, {S(kTwo), H(kTwo), C(kSix), D(kSix), S(kSix)}, 7},
      {"F10 four Twos, Ace", &EvaluatorF10, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kAce)}, 12},
      {"F105SF3 four Twos, King", &EvaluatorF105SF3, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kKing)}, 10},
      {"F105SF3 four Twos, Ace", &EvaluatorF105SF3, {S(kTwo), H(kTwo), C(kTwo), D(kTwo), S(kAce)}, 11},
      {"F105SF3 four Sevens, Two", &EvaluatorF105SF3, {S(kSeven), H(kSeven), C(kSeven), D(kSeven), S(kTwo)}, 9},
      {"F105SF3 three Sevens, two Twos", &EvaluatorF105SF3, {S(kSeven), H(kSeven), C(kSeven), D(kTwo), S(kTwo)}, 7},
      {"F1810 natural quads", &EvaluatorF1810, {S(kSeven), H(kSeven), C(kSeven), D(kSeven), S(kEight)}, 6},
      {"F1810 wild quads", &EvaluatorF1810, {S(kSeven), H(kSeven), C(kSeven), D(kTwo), S(kEight)}, 5},
      {"F1810 five Aces, one Two", &EvaluatorF1810, {S(kTwo), H(kAce), C(kAce), D(kAce), S(kAce)}, 13},
      {"F8 joker, King", &EvaluatorF8, {kJoker, S(kKing), C(kSeven), D(kFour), H(kNine)}, 1},
      {"F8 joker, pair of Kings", &EvaluatorF8, {kJoker, S(kKing), C(kKing), D(kFour), H(kNine)}, 3},
      {"F8 joker royal", &EvaluatorF8, {kJoker, H(kTen), H(kJack), H(kQueen), H(kAce)}, 9},
      {"F8 joker, four Kings", &EvaluatorF8, {kJoker, S(kKing), C(kKing), D(kKing), H(kKing)}, 10},
      {"F8 natural pair of Queens", &EvaluatorF8, {S(kQueen), C(kQueen), C(kSeven), D(kFour), H(kNine)}, 0},
      {"F8 natural royal", &EvaluatorF8, {H(kTen), H(kJack), H(kQueen), H(kKing), H(kAce)}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& cards = c.cards;
    const StoplightEvaluator& evaluator = c.get();
    EXPECT_EQ(evaluator.handVal(cards[0], cards[1], cards[2], cards[3], cards[4]), c.category);
    // The order of the cards never matters.
    EXPECT_EQ(evaluator.handVal(cards[4], cards[2], cards[0], cards[3], cards[1]), c.category);
  }
}

// A card's count class selects its draw4Counts row. The red Jacks must stay in class 9 with their
// rank, because only the black ones change the value of a hand in F114SF0.
TEST(StoplightEvaluators, OnlyTheJokerAndTheBlackJacksHaveTheirOwnCountClass) {
  EXPECT_EQ(EvaluatorF114SF0().countClass(S(kJack)), 13);
  EXPECT_EQ(EvaluatorF114SF0().countClass(C(kJack)), 13);
  EXPECT_EQ(EvaluatorF114SF0().countClass(H(kJack)), kJack);
  EXPECT_EQ(EvaluatorF114SF0().countClass(D(kJack)), kJack);
  EXPECT_EQ(EvaluatorF8().countClass(kJoker), 13);
  EXPECT_EQ(EvaluatorF8().countClass(D(kAce)), kAce);
  EXPECT_EQ(EvaluatorF0().countClass(S(kJack)), kJack);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
// A full sweep rates up to three hands for each hand dealt, which is slow under a sanitizer. Every
// 97th hand leaves 26794 of the 2598960 in a 52-card deck.
constexpr int kEveryNthHand = 97;
#else
constexpr int kEveryNthHand = 1;
#endif

// Whether two relabellings that together make every order of the four suits (swap the first
// two; turn all four one step) leave the category of every hand of the deck.
bool KeepsEveryCategoryUnderSuitRelabelling(const StoplightEvaluator& evaluator) {
  using Suits = std::array<int, 4>;
  // Keeps the rank and replaces the suit. Under turn, code 22 (rank 9, suit 1) becomes 9 + 13 x 2
  // = 35, which takes a black Jack to a red one. The joker has no suit and stays as it is.
  const auto relabel = [](int code, const Suits& suit) {
    return code >= 52 ? code : code % 13 + 13 * suit[static_cast<std::size_t>(code / 13)];
  };
  // Both relabellings map the deck onto itself, so if each keeps the category of every hand, any
  // chain of them does too. That is why two checks per hand stand for all 24 suit orders.
  const Suits swapFirstTwo{1, 0, 2, 3};
  const Suits turn{1, 2, 3, 0};
  const int n = evaluator.deckSize;
  long hand = 0;
  // With a < b < c < d < e each set of five cards comes up once, whatever order it could be dealt
  // in.
  for (int e = 4; e < n; ++e)
    for (int d = 3; d < e; ++d)
      for (int c = 2; c < d; ++c)
        for (int b = 1; b < c; ++b)
          for (int a = 0; a < b; ++a) {
            // The counter moves on for skipped hands too, which spreads the sample evenly over the
            // sweep.
            if (hand++ % kEveryNthHand != 0) continue;
            const int category = evaluator.handVal(a, b, c, d, e);
            for (const auto& suit : {swapFirstTwo, turn}) {
              const int other = evaluator.handVal(relabel(a, suit), relabel(b, suit), relabel(c, suit),
                                                  relabel(d, suit), relabel(e, suit));
              // One differing hand disproves the claim, so the sweep stops there; only an
              // evaluator that passes pays for the full loop.
              if (other != category) return false;
            }
          }
  return true;
}

// The hold advisor shares one advice among the suit relabellings of a hand where the evaluator
// says the suits play alike; a wrong claim would give another hand's advice.
TEST(StoplightEvaluators, SayTruthfullyWhetherTheSuitsPlayAlike) {
  for (const NamedEvaluator& named : kEvaluators) {
    const StoplightEvaluator& evaluator = named.get();
    const bool keeps = KeepsEveryCategoryUnderSuitRelabelling(evaluator);
    // This direction holds for a sample as well: a single counterexample is enough to refute
    // suitsAlike. The check after it also catches an evaluator that denies a symmetry it has,
    // which takes the full sweep to prove.
    EXPECT_TRUE(keeps || !evaluator.suitsAlike) << named.name;
    // A sample may miss the few hands that tell the suits apart.
    EXPECT_TRUE(kEveryNthHand > 1 || keeps == evaluator.suitsAlike) << named.name;
  }
  EXPECT_FALSE(EvaluatorF114SF0().suitsAlike);  // its black Jacks
}

}  // namespace
}  // namespace poker
