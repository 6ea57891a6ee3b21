/*
 * Checks the strategies' draw counts against a brute-force count, and their values and verdicts
 * against cases with known answers. The brute-force side classifies the whole deck once per
 * evaluator and then tallies outcomes for many random deals, while the strategy under test is
 * reset and dealt the same cards. Further tests cover outcome totals, a complete top hand, reuse
 * after a reset, and ties in the ranking. A hold pattern is a five-bit number in which the first
 * dealt card is worth 16 and the last 1.
 */
#include "poker/core/stoplight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "poker/core/stoplight_binding.h"
#include "poker/core/stoplight_strategies.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer with a predefined macro, Clang through __has_feature. The Clang
// check is nested because a preprocessor without __has_feature could not parse the call in the
// same condition.
#define TRESMONTE_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRESMONTE_SLOW_BUILD 1
#endif
#endif

namespace poker {
namespace {

#ifdef TRESMONTE_SLOW_BUILD
// Each hand walks through about 2.6 million combinations, so instrumented builds try far fewer
// hands.
constexpr int kHandsPerEvaluator = 6;
#else
constexpr int kHandsPerEvaluator = 100;
#endif

using Counts = std::array<std::array<std::int64_t, kMaxStoplightCats>, kHoldPatterns>;

// Every five-card hand of the full deck is exactly one outcome of one hold: the dealt cards it
// contains are the held ones, the rest is the draw. So one pass over the full deck, with each
// hand's category computed once up front, counts every draw of every hold.
class PlainEnumeration {
public:
  explicit PlainEnumeration(const StoplightEvaluator& evaluator) : deck_(evaluator.deckSize) {
    // The sizes are the numbers of five-card hands, C(53,5) and C(52,5), so the vector fills
    // without reallocating.
    categories_.reserve(evaluator.deckSize == 53 ? 2869685 : 2598960);
    ForEachHand([&](const int* c) {
      categories_.push_back(
          static_cast<std::uint8_t>(evaluator.handVal(c[0], c[1], c[2], c[3], c[4])));
    });
  }

  // Returns the outcomes of all 32 holds at once, indexed by pattern and then category. The hand
  // must hold five distinct card numbers below the deck size.
  Counts Count(const std::array<int, 5>& hand) const {
    std::array<int, 54> bit{};
    // Cards outside the hand keep 0. A combination containing the first two dealt cards and no
    // other dealt card gets 16 | 8 = 24, so it counts as a draw for the hold of those two.
    for (int p = 0; p < 5; ++p) bit[hand[p]] = 1 << (4 - p);
    Counts counts{};
    // The pointer advances once per combination and carries no index, so the loops below must
    // visit hands in exactly the order of ForEachHand.
    const std::uint8_t* category = categories_.data();
    for (int a = 0; a < deck_; ++a) {
      const int pa = bit[a];
      for (int b = a + 1; b < deck_; ++b) {
        const int pb = pa | bit[b];
        for (int c = b + 1; c < deck_; ++c) {
          const int pc = pb | bit[c];
          for (int d = c + 1; d < deck_; ++d) {
            const int pd = pc | bit[d];
            for (int e = d + 1; e < deck_; ++e) ++counts[pd | bit[e]][*category++];
          }
        }
      }
    }
    return counts;
  }

private:
  template <class F>
  void ForEachHand(F&& visit) const {
    int c[5];
    for (c[0] = 0; c[0] < deck_; ++c[0])
      for (c[1] = c[0] + 1; c[1] < deck_; ++c[1])
        for (c[2] = c[1] + 1; c[2] < deck_; ++c[2])
          for (c[3] = c[2] + 1; c[3] < deck_; ++c[3])
            for (c[4] = c[3] + 1; c[4] < deck_; ++c[4]) visit(c);
  }

  int deck_;
  std::vector<std::uint8_t> categories_;
};

// One strategy per evaluator.
std::vector<std::pair<const char*, Paytable::Family>> OnePerEvaluator() {
  // Each evaluator bound in the strategies header appears once here, and F189SF1 also covers the
  // one F1810SF0 uses. A strategy with a new evaluator needs its own entry to be checked.
  return {{"F0SF0", Paytable::F0SF0},     {"F1SF0", Paytable::F1SF0},
          {"F4SF0", Paytable::F4SF0},     {"F6SF0", Paytable::F6SF0},
          {"F12SF1", Paytable::F12SF1},   {"F100SF1", Paytable::F100SF1},
          {"F110SF1", Paytable::F110SF1}, {"F111SF0", Paytable::F111SF0},
          {"F114SF0", Paytable::F114SF0}, {"F116SF0", Paytable::F116SF0},
          {"F8SF0", Paytable::F8SF0},     {"F9SF1", Paytable::F9SF1},
          {"F10SF0", Paytable::F10SF0},   {"F105SF3", Paytable::F105SF3},
          {"F189SF1", Paytable::F189SF1}};
}

// Returns descriptions of the differences and asserts nothing itself, so it can run on a worker
// thread; an empty list means agreement. The seed fixes the sequence of deals, which makes a
// failure repeatable with the same standard library.
std::vector<std::string> CompareWithPlainEnumeration(Paytable::Family family, unsigned seed) {
  std::unique_ptr<Stoplight> strategy = StoplightBinding::MakeStrategy(family);
  const StoplightEvaluator& evaluator = strategy->Evaluator();
  const PlainEnumeration plain(evaluator);
  std::mt19937 random(seed);
  std::vector<int> deck(static_cast<std::size_t>(evaluator.deckSize));
  std::iota(deck.begin(), deck.end(), 0);
  std::vector<std::string> mismatches;
  // The limit is tested between hands only, so a single bad hand can still report more than five
  // differences.
  for (int n = 0; n < kHandsPerEvaluator && mismatches.size() < 5; ++n) {
    std::shuffle(deck.begin(), deck.end(), random);
    const std::array<int, 5> hand = {deck[0], deck[1], deck[2], deck[3], deck[4]};
    // The object is reused for all hands, so the counts of the previous deal must go first.
    strategy->ResetValues();
    strategy->holdArray(hand[0], hand[1], hand[2], hand[3], hand[4]);
    const Counts expected = plain.Count(hand);
    for (int i = 0; i < kHoldPatterns; ++i) {
      std::int64_t total = 0;
      for (int j = 0; j < kMaxStoplightCats; ++j) {
        total += expected[i][j];
        // Exact comparison of doubles is sound here: the counts are whole numbers of at most a few
        // million, far below 2^53.
        if (strategy->cell[i][j] != static_cast<double>(expected[i][j])) {
          mismatches.push_back("hand " + std::to_string(n) + " pattern " + std::to_string(i) +
                               " category " + std::to_string(j));
        }
      }
      if (strategy->sum[i] != static_cast<double>(total)) {
        mismatches.push_back("hand " + std::to_string(n) + " total of " + std::to_string(i));
      }
    }
  }
  return mismatches;
}

TEST(Stoplight, OutcomeCountsMatchAPlainEnumerationOfEveryDraw) {
  std::vector<std::pair<const char*, std::future<std::vector<std::string>>>> runs;
  unsigned seed = 1;
  for (const auto& [name, family] : OnePerEvaluator()) {
    // Each run gets its own strategy and enumeration, and its arguments are copied into the task.
    // Results are collected on the test's thread, where the trace adds the strategy's name.
    runs.emplace_back(name, std::async(std::launch::async, CompareWithPlainEnumeration, family,
                                       seed++));
  }
  for (auto& [name, run] : runs) {
    SCOPED_TRACE(name);
    EXPECT_EQ(run.get(), std::vector<std::string>{});
  }
}

TEST(Stoplight, OutcomeTotalsFollowTheRemainingDeck) {
  F0SF0 jacks;
  jacks.holdArray(0, 14, 28, 42, 51);
  F8SF0 joker;
  // Card 52 exists only in the 53-card deck, where it leaves 48 cards to draw from instead of 47.
  joker.holdArray(52, 14, 28, 42, 51);
  // Indexed by the number of cards held: entry k is C(47, 5 - k). Pattern 24 holds two cards, so
  // it has C(47,3) = 16215 draws, or C(48,3) = 17296 with the joker deck.
  const std::array<double, 6> r47 = {1533939, 178365, 16215, 1081, 47, 1};
  const std::array<double, 6> r48 = {1712304, 194580, 17296, 1128, 48, 1};
  for (int i = 0; i < kHoldPatterns; ++i) {
    const int held = __builtin_popcount(static_cast<unsigned>(i));
    EXPECT_EQ(jacks.sum[i], r47[held]) << i;
    EXPECT_EQ(joker.sum[i], r48[held]) << i;
  }
}

TEST(Stoplight, ADealtRoyalFlushIsBestKeptWhole) {
  F0SF0 strategy;
  const std::array<int, kHoldPatterns>& verdicts = strategy.holdArray(12, 11, 10, 9, 8);
  // Pattern 31 holds all five cards and has a single outcome, so its value is the full top pay
  // with no averaging.
  EXPECT_EQ(strategy.EV[31], 4000);
  EXPECT_EQ(strategy.lastEV, 4000);
  EXPECT_EQ(std::count(verdicts.begin(), verdicts.end(), 1), 1);
  EXPECT_EQ(verdicts[31], 1);
}

TEST(Stoplight, ResetGivesTheSameResultAsAFreshObject) {
  F9SF1 reused;
  reused.holdArray(0, 13, 30, 44, 8);
  reused.ResetValues();
  const std::array<int, kHoldPatterns> second = reused.holdArray(5, 18, 31, 2, 50);
  F9SF1 fresh;
  EXPECT_EQ(fresh.holdArray(5, 18, 31, 2, 50), second);
  // Compares values as well as verdicts, since leftover counts could shift the values without
  // changing the ranking.
  EXPECT_EQ(fresh.EV, reused.EV);
  EXPECT_EQ(reused.deck().size(), 47u);
}

// The verdicts come from the values alone: fill the counts by hand so that pattern i's value is
// payScale[category] / 2, and check the ranking.
TEST(Stoplight, TiedValuesShareTheirVerdict) {
  struct Case {
    const char* what;
    // Each listed pattern gets one outcome in its category on top of the one in category 0. With
    // category 3 that is (0 + 15) / 2 = 7.5, with category 2 it is 5; unlisted patterns are worth
    // 0.
    std::vector<std::pair<int, int>> patternCategory;  // others get category 0
    std::vector<int> best;
    std::vector<int> second;
  };
  // F0SF0 pays 5, 10, 15 for categories 1, 2, 3.
  const Case cases[] = {
      {"two best, two second", {{3, 3}, {9, 3}, {4, 2}, {30, 2}, {7, 1}}, {3, 9}, {4, 30}},
      {"one best, the rest second", {{31, 1}}, {31}, {}},
      {"all equal", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    F0SF0 strategy;
    for (int i = 0; i < kHoldPatterns; ++i) {
      // Clears the whole row first, so that the value depends only on the counts placed here.
      strategy.cell[i] = StoplightRow{};
      strategy.cell[i][0] = 1;
    }
    for (const auto& [pattern, category] : c.patternCategory) strategy.cell[pattern][category] = 1;
    strategy.getEV();
    std::vector<int> best, second;
    // Collects patterns in ascending order, so the expected lists have to be written in ascending
    // order too.
    for (int i = 0; i < kHoldPatterns; ++i) {
      if (strategy.cellHold[i] == 1) best.push_back(i);
      if (strategy.cellHold[i] == 2) second.push_back(i);
    }
    // When all values are equal, all 32 patterns are best and none is second; the empty lists in
    // that case are not compared.
    if (c.patternCategory.empty()) {
      EXPECT_EQ(best.size(), 32u);
      EXPECT_TRUE(second.empty());
    } else if (c.second.empty()) {
      EXPECT_EQ(best, c.best);
      // Pattern 31 is worth 2.5 and the other 31 tie at 0, so they share second place and only
      // their number is checked.
      EXPECT_EQ(second.size(), 31u);
    } else {
      EXPECT_EQ(best, c.best);
      EXPECT_EQ(second, c.second);
    }
  }
}

}  // namespace
}  // namespace poker
