/*
 * Checks hold counts worked out by inclusion and exclusion against slower answers that are easy to
 * trust by reading. One group of tests compares HoldValueTables with a loop over the full deck,
 * with the strategies' own counts, and with tables built from a category list. The other drives
 * pairs of strategies through the same hands, one by holdArray and one by holdArrayByEnumeration,
 * and wants identical state afterwards. Tables from Shared live as long as the process, so tests
 * that ask for the same evaluator reuse one build. Random hands come from fixed seeds.
 */
#include "poker/core/hold_value_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "poker/core/hold_value_stoplight.h"
#include "poker/core/stoplight_binding.h"
#include "poker/core/stoplight_evaluators.h"
#include "poker/core/stoplight_strategies.h"

namespace poker {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr bool kSanitized = true;
constexpr int kManyHands = 40;
#else
constexpr bool kSanitized = false;
constexpr int kManyHands = 10000;
#endif
// 1,000 hands in a plain build and 4 under the sanitizers, where the integer division still leaves
// something to test.
constexpr int kSomeHands = kManyHands / 10;
// Per strategy, compared with the enumeration itself, which is slow under sanitizers.
constexpr int kHandsPerStrategy = kManyHands >= 10000 ? 6 : 1;

using Counts = HoldValueTables::Counts;

// Draws each hand by the first five steps of a Fisher-Yates shuffle, so its codes are distinct and
// in random order; deckSize must be at least 5. The seed fixes the generator's sequence, but the
// standard leaves uniform_int_distribution's mapping to the library, so the hands may differ
// between standard libraries.
std::vector<std::array<int, 5>> RandomHands(int count, int deckSize, std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::vector<int> deck(static_cast<std::size_t>(deckSize));
  std::vector<std::array<int, 5>> hands;
  for (int h = 0; h < count; ++h) {
    std::iota(deck.begin(), deck.end(), 0);
    std::array<int, 5> hand{};
    for (int i = 0; i < 5; ++i) {
      // Picking from i upwards leaves out the codes already swapped into the positions before i,
      // which is what rules out repeats.
      std::uniform_int_distribution<int> pick(i, deckSize - 1);
      std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(pick(generator))]);
      hand[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
    }
    hands.push_back(hand);
  }
  return hands;
}

// The category of every hand of the full deck, in the order of PlainCounts' loops.
std::vector<std::uint8_t> CategoryOfEveryHand(const StoplightEvaluator& evaluator) {
  // Ascending with the lowest code outermost, which is not the colex order of
  // CategoriesOfEveryHand: this list must not be passed to the HoldValueTables constructor. Every
  // hand needs a category from 0 to numCats - 1, since PlainCounts uses the entries as column
  // indices.
  std::vector<std::uint8_t> categories;
  const int n = evaluator.deckSize;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d)
          for (int e = d + 1; e < n; ++e)
            categories.push_back(static_cast<std::uint8_t>(evaluator.handVal(a, b, c, d, e)));
  return categories;
}

// Plain enumeration: every hand of the full deck is an outcome of the pattern that holds
// exactly the dealt cards it contains.
Counts PlainCounts(const std::vector<std::uint8_t>& categories, int deckSize,
                   const std::array<int, 5>& hand) {
  Counts counts{};
  int bit[53] = {};
  // Undealt codes keep 0, so OR-ing the bits of a hand's five cards names the dealt cards in it.
  // For the dealt hand 6 0 3 1 2, code 6 carries 16 and code 0 carries 8; a hand with both and
  // three undealt cards counts under pattern 24.
  for (int p = 0; p < 5; ++p) bit[hand[static_cast<std::size_t>(p)]] = 1 << (4 - p);
  std::size_t at = 0;
  const int n = deckSize;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c)
        for (int d = c + 1; d < n; ++d) {
          const int held = bit[a] | bit[b] | bit[c] | bit[d];
          // The index moves on once per hand, so these loops must keep the same nesting and bounds
          // as CategoryOfEveryHand.
          for (int e = d + 1; e < n; ++e) ++counts[static_cast<std::size_t>(held | bit[e])][categories[at++]];
        }
  return counts;
}

struct Family {
  const char* name;
  // A function rather than a reference, so the evaluator is not asked for until the test body
  // runs.
  const StoplightEvaluator& (*evaluator)();
  int hands;
};

class HoldCountsMatchEnumeration : public testing::TestWithParam<Family> {};

TEST_P(HoldCountsMatchEnumeration, ForSeededRandomHands) {
  const StoplightEvaluator& evaluator = GetParam().evaluator();
  const HoldValueTables& tables =
      HoldValueTables::Shared(evaluator.handVal, evaluator.numCats, evaluator.deckSize);
  // Listed once and then only read, so the threads share it without a lock and the evaluator is
  // not called again for every hand compared.
  const std::vector<std::uint8_t> categories = CategoryOfEveryHand(evaluator);
  const std::vector<std::array<int, 5>> hands = RandomHands(GetParam().hands, evaluator.deckSize, 20240611);

  std::atomic<int> next{0};
  std::atomic<int> mismatches{0};
  std::mutex firstMutex;
  std::string first;
  auto work = [&] {
    // The atomic increment gives each index to one thread. Each thread stops at its first index
    // past the end, so the counter finishes above the number of hands.
    for (int h = next++; h < GetParam().hands; h = next++) {
      const std::array<int, 5>& hand = hands[static_cast<std::size_t>(h)];
      Counts fast{};
      const bool served = tables.HoldCounts(hand, fast);
      // A refused hand counts as a mismatch too.
      if (served && fast == PlainCounts(categories, evaluator.deckSize, hand)) continue;
      // Only one thread can see the count at 0, so the text is written once. It names the first
      // mismatch found in time, not the one with the lowest index.
      if (mismatches++ == 0) {
        const std::lock_guard lock(firstMutex);
        first = std::to_string(hand[0]) + " " + std::to_string(hand[1]) + " " + std::to_string(hand[2]) +
                " " + std::to_string(hand[3]) + " " + std::to_string(hand[4]);
      }
    }
  };
  std::vector<std::thread> threads;
  // hardware_concurrency may return 0 when the number is unknown; one thread must still run, or
  // the test would pass without comparing anything.
  const unsigned count = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(mismatches.load(), 0) << "first differing hand: " << first;
}

// The lambda turns each name into part of the test's name, so the names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Evaluators, HoldCountsMatchEnumeration,
                         testing::Values(Family{"NoWilds", &EvaluatorF0, kManyHands},
                                         Family{"Deuces", &EvaluatorF9, kManyHands},
                                         Family{"Joker", &EvaluatorF8, kManyHands},
                                         Family{"EighteenCategories", &EvaluatorF1810, kSomeHands},
                                         Family{"SpecialJacks", &EvaluatorF114SF0, kSomeHands}),
                         [](const testing::TestParamInfo<Family>& info) { return info.param.name; });

TEST(HoldValueTables, FullDeckAndSingleCardRowsMatchTheStrategyCounts) {
  const std::vector<const StoplightEvaluator*> evaluators = {
      &EvaluatorF0(),    &EvaluatorF1(),      &EvaluatorF4(),      &EvaluatorF6SF0(),  &EvaluatorF12SF1(),
      &EvaluatorF100SF1(), &EvaluatorF110SF1(), &EvaluatorF111SF0(), &EvaluatorF114SF0(), &EvaluatorF116SF0(),
      &EvaluatorF8(),    &EvaluatorF9(),      &EvaluatorF10(),     &EvaluatorF105SF3(), &EvaluatorF1810()};
  for (const StoplightEvaluator* evaluator : evaluators) {
    const HoldValueTables& tables =
        HoldValueTables::Shared(evaluator->handVal, evaluator->numCats, evaluator->deckSize);
    // A wide margin: the largest shape, 18 categories and 53 cards, takes about 6.2 million bytes,
    // of which the four-card rows are 292,825 * 18 = 5,270,850.
    EXPECT_LE(tables.MemoryBytes(), std::size_t{64} << 20);
    const StoplightTables& counts = evaluator->tables();
    for (int j = 0; j < evaluator->numCats; ++j) {
      // The full-deck row is the last of four collapses, each made from the one before, so an
      // error at any subset size can surface here. ASSERT stops at the first wrong column.
      ASSERT_EQ(tables.FullDeckRow()[j], counts.localCell0[static_cast<std::size_t>(j)]) << "category " << j;
    }
    for (int code = 0; code < evaluator->deckSize; ++code) {
      const StoplightRow& row = counts.draw4Counts[static_cast<std::size_t>(evaluator->countClass(code))];
      for (int j = 0; j < evaluator->numCats; ++j) {
        ASSERT_EQ(tables.SingleCardRow(code)[j], row[static_cast<std::size_t>(j)])
            << "card " << code << " category " << j;
      }
    }
  }
}

// The evaluator is passed as a plain function pointer and can carry no state, so its count is
// global; it is atomic because racing builds would call it from several threads.
std::atomic<int> countedCalls{0};
int CountedEvaluator(int a, int b, int c, int d, int e) {
  ++countedCalls;
  // Stays within 0..6, to match the 7 categories asked for below, and does not depend on the order
  // of the cards.
  return (a + b + c + d + e) % 7;
}

TEST(HoldValueTables, SharedTablesAreBuiltOnceForConcurrentCallers) {
  countedCalls = 0;
  std::vector<const HoldValueTables*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < seen.size(); ++t) {
    // The count checked below holds only if these are the process's first calls for this
    // evaluator, 7 categories and 52 cards: once built, the tables are returned without another
    // evaluation.
    threads.emplace_back([&seen, t] { seen[t] = &HoldValueTables::Shared(&CountedEvaluator, 7, 52); });
  }
  for (std::thread& thread : threads) thread.join();
  // The number of five-card hands of 52 cards, each evaluated once; a second build would double
  // it.
  EXPECT_EQ(countedCalls.load(), 2598960);
  for (const HoldValueTables* tables : seen) EXPECT_EQ(tables, seen[0]);
  // The deck size is part of the key, so 53 gets tables of its own. This call has to follow the
  // count check, because its build adds 2,869,685 evaluations.
  EXPECT_NE(&HoldValueTables::Shared(&CountedEvaluator, 7, 53), seen[0]);
}

TEST(HoldValueTables, RefusesHandsOutsideTheDeckOrWithRepeatedCards) {
  const StoplightEvaluator& evaluator = EvaluatorF0();
  const HoldValueTables& tables = HoldValueTables::Shared(evaluator.handVal, evaluator.numCats, evaluator.deckSize);
  Counts counts{};
  // A marker that a refused call must leave in place.
  counts[0][0] = 7;
  // A repeated code, a code just past the end of a 52-card deck, and a negative one.
  for (const std::array<int, 5>& hand : {std::array{0, 1, 2, 3, 3}, std::array{0, 1, 2, 3, 52},
                                         std::array{-1, 1, 2, 3, 4}}) {
    EXPECT_FALSE(tables.HoldCounts(hand, counts));
  }
  EXPECT_EQ(counts[0][0], 7);
}

// Both strategies' state after one hand, compared bit for bit.
void ExpectSameState(const Stoplight& fast, const Stoplight& enumerated, const std::string& what) {
  // Comparing bytes tells 0.0 from -0.0, which == on doubles would not. It needs members that hold
  // their values in place: for one that kept them on the heap, this would compare pointers.
  EXPECT_EQ(std::memcmp(&fast.cell, &enumerated.cell, sizeof fast.cell), 0) << what;
  EXPECT_EQ(std::memcmp(&fast.EV, &enumerated.EV, sizeof fast.EV), 0) << what;
  EXPECT_EQ(std::memcmp(&fast.sum, &enumerated.sum, sizeof fast.sum), 0) << what;
  EXPECT_EQ(fast.cellHold, enumerated.cellHold) << what;
  EXPECT_EQ(std::memcmp(&fast.lastEV, &enumerated.lastEV, sizeof fast.lastEV), 0) << what;
  EXPECT_EQ(fast.hand, enumerated.hand) << what;
  EXPECT_EQ(fast.deck(), enumerated.deck()) << what;
}

TEST(HoldArrayByTables, GivesTheEnumerationsResultsBitForBitForEveryStrategy) {
  int strategies = 0;
  for (int value = 0; value <= 90; ++value) {
    const auto family = static_cast<Paytable::Family>(value);
    std::unique_ptr<Stoplight> fast = StoplightBinding::MakeStrategy(family);
    std::unique_ptr<Stoplight> enumerated = StoplightBinding::MakeStrategy(family);
    // Never reset between hands: what the advisor's cached strategy does.
    std::unique_ptr<Stoplight> reused = StoplightBinding::MakeStrategy(family);
    // Values with no strategy give null and are passed over; the count at the end keeps the test
    // from passing because too many were.
    if (!fast) continue;
    // Counted before the sanitizer skip, so the expected total is the same in both kinds of build.
    ++strategies;
    // Under the sanitizers the three kinds of deck and wild card are enough to catch memory faults.
    if (kSanitized && family != Paytable::F0SF0 && family != Paytable::F9SF1 && family != Paytable::F8SF0)
      continue;
    const int deckSize = fast->Evaluator().deckSize;
    // The seed depends on the family, so the strategies do not all see the same hands.
    std::vector<std::array<int, 5>> hands = RandomHands(kHandsPerStrategy, deckSize, 7 + static_cast<std::uint64_t>(value));
    hands.push_back({51, 47, 49, 48, 50});  // a dealt royal flush of Diamonds, out of order
    hands.push_back({0, 13, 26, 39, 51}); // four Twos
    if (deckSize == 53) hands.push_back({52, 12, 11, 10, 9});
    for (const std::array<int, 5>& hand : hands) {
      fast->ResetValues();
      enumerated->ResetValues();
      fast->holdArray(hand[0], hand[1], hand[2], hand[3], hand[4]);
      enumerated->holdArrayByEnumeration(hand[0], hand[1], hand[2], hand[3], hand[4]);
      const std::string what = Paytable::GetFamilyName(family) + " hand " + std::to_string(hand[0]);
      ExpectSameState(*fast, *enumerated, what);
      // Only this hand's results are compared for the strategy that is never reset; its deck and
      // cell are left out.
      reused->freshHoldArray(hand[0], hand[1], hand[2], hand[3], hand[4]);
      EXPECT_EQ(reused->cellHold, enumerated->cellHold) << what;
      EXPECT_EQ(std::memcmp(&reused->EV, &enumerated->EV, sizeof reused->EV), 0) << what;
      EXPECT_EQ(std::memcmp(&reused->sum, &enumerated->sum, sizeof reused->sum), 0) << what;
      EXPECT_EQ(std::memcmp(&reused->lastEV, &enumerated->lastEV, sizeof reused->lastEV), 0) << what;
    }
  }
  EXPECT_EQ(strategies, 56);
}

TEST(HoldArrayByTables, EnumeratesWhereTheTablesCannotDescribeTheDraws) {
  struct Case {
    const char* what;
    std::array<int, 5> hand;
    bool reset;
    std::vector<int> deck;  // set after the reset unless empty
  };
  std::vector<int> lessTheAce(51);
  std::iota(lessTheAce.begin(), lessTheAce.end(), 0);
  // Still 51 entries: the last code, 50, becomes a second 0, so the sorted deck runs 0, 0, 1 up to
  // 49.
  std::vector<int> twoTwos = lessTheAce;
  twoTwos.back() = 0;
  std::sort(twoTwos.begin(), twoTwos.end());
  const Case cases[] = {
      {"a repeated card", {3, 3, 17, 30, 44}, true, {}},
      {"a deck not reset since the last hand", {5, 6, 7, 8, 9}, false, {}},
      {"a deck short of one card", {5, 6, 7, 8, 9}, true, lessTheAce},
      {"a deck holding a card twice", {5, 6, 7, 8, 9}, true, twoTwos},
  };
  std::unique_ptr<Stoplight> fast = StoplightBinding::MakeStrategy(Paytable::F0SF0);
  std::unique_ptr<Stoplight> enumerated = StoplightBinding::MakeStrategy(Paytable::F0SF0);
  for (const Case& c : cases) {
    if (c.reset) {
      fast->ResetValues();
      enumerated->ResetValues();
    } else {
      // Deals a hand first without a reset, so the case's own hand is dealt from a deck that
      // already lacks codes 0 to 4.
      fast->holdArray(0, 1, 2, 3, 4);
      enumerated->holdArrayByEnumeration(0, 1, 2, 3, 4);
    }
    if (!c.deck.empty()) {
      fast->SetDeck(c.deck);
      enumerated->SetDeck(c.deck);
    }
    fast->holdArray(c.hand[0], c.hand[1], c.hand[2], c.hand[3], c.hand[4]);
    enumerated->holdArrayByEnumeration(c.hand[0], c.hand[1], c.hand[2], c.hand[3], c.hand[4]);
    // The tables count draws from the full deck less the hand. Using them for one of these cases
    // would count draws the deck cannot give, or miss some it can, so agreement here shows that
    // holdArray enumerated.
    ExpectSameState(*fast, *enumerated, c.what);
  }
}

TEST(HoldArrayByTables, TheDealTakesOneCopyOfEachDealtCodeFromTheDeck) {
  struct Case {
    const char* what;
    std::vector<int> deck;
    std::array<int, 5> hand;
    std::vector<int> left;
  };
  // The third case fixes which copy goes: taking 7 and 5 from 7 2 7 5 1 leaves 2 7 1, so the first
  // 7 is removed and the rest keep their order. In the second, each 3 in the hand takes its own 3
  // from the deck, and the absent 9 takes nothing.
  const Case cases[] = {
      {"five distinct codes", {0, 1, 2, 3, 4, 5, 6}, {6, 0, 3, 1, 2}, {4, 5}},
      {"a code twice in the hand", {0, 1, 2, 3, 3, 4}, {3, 3, 1, 9, 4}, {0, 2}},
      {"a code twice in the deck", {7, 2, 7, 5, 1}, {7, 5, 8, 9, 10}, {2, 7, 1}},
      {"codes not in the deck", {0, 1, 2, 50}, {40, 41, 2, 42, 43}, {0, 1, 50}},
  };
  F0SF0 strategy;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    strategy.ResetValues();
    strategy.SetDeck(c.deck);
    strategy.holdArray(c.hand[0], c.hand[1], c.hand[2], c.hand[3], c.hand[4]);
    EXPECT_EQ(strategy.deck(), c.left);
  }
}

TEST(HoldValueTables, TablesFromListedCategoriesMatchTablesFromTheEvaluator) {
  const StoplightEvaluator& evaluator = EvaluatorF8();
  const HoldValueTables& shared = HoldValueTables::Shared(evaluator.handVal, evaluator.numCats, evaluator.deckSize);
  // Listed in two slices of the highest card, as a caller spreading the work would.
  std::vector<std::uint8_t> categories = HoldValueTables::CategoriesOfEveryHand(evaluator.handVal, 53, 0, 30);
  const std::vector<std::uint8_t> rest = HoldValueTables::CategoriesOfEveryHand(evaluator.handVal, 53, 30, 53);
  // The slices must be joined in ascending order of highest card, because the constructor matches
  // entries to hands by position alone. The first holds the 142,506 hands with all codes below 30.
  categories.insert(categories.end(), rest.begin(), rest.end());
  // Guards the point of the test: a list of the wrong length is ignored and the tables are built
  // from the evaluator, so the comparison below would pass without the list being used.
  ASSERT_EQ(categories.size(), 2869685u);
  const HoldValueTables listed(evaluator.handVal, evaluator.numCats, evaluator.deckSize, categories);
  for (const std::array<int, 5>& hand : RandomHands(kSomeHands, 53, 99)) {
    Counts fromShared{};
    Counts fromListed{};
    // Both calls must succeed before the comparison, as two refused hands would leave equal,
    // all-zero counts.
    ASSERT_TRUE(shared.HoldCounts(hand, fromShared));
    ASSERT_TRUE(listed.HoldCounts(hand, fromListed));
    ASSERT_EQ(fromShared, fromListed);
  }
}

}  // namespace
}  // namespace poker
