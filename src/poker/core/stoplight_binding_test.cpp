/*
 * Checks the hold advisor through its static entry points, mainly by setting one path against
 * another: the reused cached strategy against a fresh one, and the remembered best hold against
 * the full verdicts. The cache is static and outlives a test, so the fixture resets it before and
 * after each of its tests. One list of families drives both the check of which families have a
 * strategy and the random test of the memo. Fixed numbers stand where a count can be worked out by
 * hand.
 */
#include "poker/core/stoplight_binding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "poker/core/poker_stoplight.h"

namespace poker {
namespace {

// A family that gains or loses a strategy has to change here too: the first test compares this
// list with what MakeStrategy offers, in both directions. The order does not matter there, because
// both sides are sets.
const char* const kFamiliesWithStrategy[] = {
    "F0SF0",   "F0SF1",   "F0SF2",   "F0SF3",   "F0SF4",   "F0SF5",   "F1SF0",   "F1SF1",
    "F1SF2",   "F2SF0",   "F2SF1",   "F2SF2",   "F2SF3",   "F2SF4",   "F2SF5",   "F3SF0",
    "F3SF1",   "F3SF2",   "F3SF3",   "F3SF4",   "F3SF6",   "F3SF7",   "F4SF0",   "F4SF1",
    "F4SF2",   "F4SF3",   "F4SF4",   "F4SF5",   "F7SF0",   "F7SF1",   "F8SF0",   "F9SF1",
    "F9SF2",   "F9SF3",   "F10SF0",  "F10SF1",  "F11SF1",  "F12SF1",  "F13SF1",  "F6SF0",
    "F100SF1", "F104SF1", "F105SF3", "F110SF1", "F111SF0", "F112SF1", "F113SF1", "F114SF0",
    "F116SF0", "F181SF0", "F182SF1", "F183SF1", "F184SF1", "F187SF0", "F189SF1", "F1810SF0",
};

class StoplightBindingTest : public ::testing::Test {
protected:
  void SetUp() override {
    StoplightBinding::ResetForTests();
    // Some tests provoke error lines on purpose. They stay off the console but still reach a
    // LogCapture.
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    StoplightBinding::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
};

TEST_F(StoplightBindingTest, ExactlyTheListedFamiliesHaveAStrategyWithAFullPayScale) {
  std::set<std::string> expected(std::begin(kFamiliesWithStrategy),
                                 std::end(kFamiliesWithStrategy));
  std::set<std::string> found;
  for (int value = 0; value < Paytable::kFamilyValueCount; ++value) {
    const auto family = static_cast<Paytable::Family>(value);
    const std::unique_ptr<Stoplight> strategy = StoplightBinding::MakeStrategy(family);
    // Null is a normal answer in this loop. A listed family that wrongly gives null shows up in
    // the set comparison at the end.
    if (!strategy) continue;
    const std::string name = Paytable::GetFamilyName(value);
    found.insert(name);
    SCOPED_TRACE(name);
    EXPECT_EQ(static_cast<int>(strategy->payScale().size()), strategy->numCats());
    // Category 0 is the losing hand, so it must pay nothing.
    EXPECT_EQ(strategy->payScale()[0], 0);
  }
  EXPECT_EQ(found, expected);
}

TEST_F(StoplightBindingTest, AFamilyWithoutAStrategyMarksNothing) {
  engine::LogCapture log;
  // Four Aces and a Two: a hand worth holding, so the empty answers below come from the missing
  // strategy and not from the cards.
  const std::array<int, 5> hand = {12, 25, 38, 51, 0};
  EXPECT_EQ(StoplightBinding::CheckHand(Paytable::F5SF1, 12, 25, 38, 51, 0),
            (std::array<int, kHoldPatterns>{}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No stoplight file found for family F5SF1"));
  EXPECT_EQ(StoplightBinding::GetEV(Paytable::F5SF1, 12, 25, 38, 51, 0), -1);
  EXPECT_FALSE(StoplightBinding::HasStoplightFile(Paytable::F5SF1));
  EXPECT_EQ(PokerStoplight::GetBestHoldPattern(hand, Paytable::F5SF1), HoldFlags{});
  std::vector<HoldFlags> green, yellow;
  PokerStoplight::GetHoldPatterns(hand, Paytable::F5SF1, green, yellow);
  EXPECT_TRUE(green.empty());
  EXPECT_TRUE(yellow.empty());
}

TEST_F(StoplightBindingTest, AnImpossibleHandIsRefusedWithoutReadingPastTheDeck) {
  struct Case {
    Paytable::Family family;
    std::array<int, 5> hand;
  };
  // Codes run from 0 to 51, or to 52 with the joker, so 53 is one past the end of the joker deck.
  // The last hand is in range but holds card 7 twice.
  const Case cases[] = {
      {Paytable::F0SF0, {52, 0, 14, 28, 42}},  // the joker in a 52-card game
      {Paytable::F8SF0, {53, 0, 14, 28, 42}},
      {Paytable::F0SF0, {-1, 0, 14, 28, 42}},
      {Paytable::F0SF0, {7, 7, 14, 28, 42}},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const auto& h = c.hand;
    EXPECT_EQ(StoplightBinding::CheckHand(c.family, h[0], h[1], h[2], h[3], h[4]),
              (std::array<int, kHoldPatterns>{}));
    EXPECT_EQ(StoplightBinding::GetEV(c.family, h[0], h[1], h[2], h[3], h[4]), -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "impossible hand"));
  }
}

TEST_F(StoplightBindingTest, TheJokerStrategyDrawsFromFortyEightCardsFromItsFirstHand) {
  Stoplight* strategy = StoplightBinding::GetGame(Paytable::F8SF0);
  ASSERT_NE(strategy, nullptr);
  // The joker deck has 53 cards, so 48 remain after the deal. Drawing five gives C(48,5) = 1712304
  // hands for pattern 0; holding just the first card, bit 16, gives C(48,4) = 194580.
  strategy->holdArray(52, 0, 14, 28, 42);
  EXPECT_EQ(strategy->sum[0], 1712304);
  EXPECT_EQ(strategy->sum[16], 194580);
  EXPECT_EQ(strategy->deck().size(), 48u);
}

TEST_F(StoplightBindingTest, ReusingTheCachedStrategyGivesFreshResults) {
  const struct {
    Paytable::Family family;
    std::array<int, 5> first, second;
  } cases[] = {
      {Paytable::F0SF0, {0, 13, 26, 40, 11}, {9, 22, 35, 5, 50}},
      {Paytable::F8SF0, {52, 11, 24, 3, 40}, {7, 20, 33, 46, 52}},
      {Paytable::F10SF0, {0, 13, 8, 9, 10}, {1, 15, 29, 43, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Paytable::GetFamilyName(c.family));
    const auto& f = c.first;
    const auto& s = c.second;
    // The verdicts of the first hand are dropped. The call leaves its counts in the cached object,
    // and the second hand must not inherit them.
    StoplightBinding::CheckHand(c.family, f[0], f[1], f[2], f[3], f[4]);
    const auto reused = StoplightBinding::CheckHand(c.family, s[0], s[1], s[2], s[3], s[4]);
    const std::unique_ptr<Stoplight> fresh = StoplightBinding::MakeStrategy(c.family);
    EXPECT_EQ(reused, fresh->holdArray(s[0], s[1], s[2], s[3], s[4]));
    EXPECT_EQ(StoplightBinding::GetEV(c.family, s[0], s[1], s[2], s[3], s[4]), fresh->lastEV);
  }
}

TEST_F(StoplightBindingTest, HoldAdviceFollowsTheVerdicts) {
  // A dealt pair of Aces with three unrelated cards: holding the pair is the only best hold.
  const std::array<int, 5> hand = {12, 25, 2, 18, 46};
  EXPECT_EQ(PokerStoplight::GetBestHoldPattern(hand, Paytable::F0SF0),
            (HoldFlags{true, true, false, false, false}));
  // Each list starts with one entry, which shows that GetHoldPatterns appends and does not clear:
  // the best hold lands at index 1.
  std::vector<HoldFlags> green = {HoldFlags{}};
  std::vector<HoldFlags> yellow = {HoldFlags{}};
  PokerStoplight::GetHoldPatterns(hand, Paytable::F0SF0, green, yellow);
  ASSERT_EQ(green.size(), 2u);
  EXPECT_EQ(green[1], (HoldFlags{true, true, false, false, false}));
  EXPECT_GE(yellow.size(), 2u);
  EXPECT_TRUE(StoplightBinding::HasStoplightFile(Paytable::F0SF0));
}

TEST(PokerStoplight, PatternsAndFlags) {
  std::array<int, kHoldPatterns> verdicts{};
  verdicts.fill(3);
  verdicts[0] = 0;
  verdicts[5] = 2;
  verdicts[9] = 1;
  verdicts[17] = 1;
  verdicts[20] = 2;
  // Patterns 9 and 17 both have verdict 1, and the lower one wins.
  EXPECT_EQ(PokerStoplight::GetBestHold(verdicts), 9);
  std::vector<int> green = {99}, yellow;
  PokerStoplight::OrganiseHolds(verdicts, green, yellow);
  EXPECT_EQ(green, (std::vector<int>{99, 9, 17}));
  EXPECT_EQ(yellow, (std::vector<int>{5, 20}));
  EXPECT_EQ(PokerStoplight::GetBestHold(std::array<int, kHoldPatterns>{}), 0);
  EXPECT_EQ(PokerStoplight::CalculateHold(0), HoldFlags{});
  // The first card is the highest bit, so 16 + 2 holds the first and the fourth card.
  EXPECT_EQ(PokerStoplight::CalculateHold(16 + 2), (HoldFlags{true, false, false, true, false}));
  EXPECT_EQ(PokerStoplight::CalculateHold(31), (HoldFlags{true, true, true, true, true}));
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
// Sanitized code runs much slower, so these builds try a tenth of the hands.
constexpr int kMemoHands = 300;
#else
constexpr int kMemoHands = 3000;
#endif

// The remembered best hold is the verdicts' own, for first sightings and for hands met again with
// other suits and in another order, in every family (a few thousand forms also grow the memo).
TEST_F(StoplightBindingTest, BestHoldIsTheLowestBestVerdictForNewAndRelabelledHands) {
  std::mt19937 random(20261229u);
  for (const char* name : kFamiliesWithStrategy) {
    const auto family = static_cast<Paytable::Family>(*Paytable::ParseFamily(name));
    // The size is copied out before the temporary strategy dies at the end of the statement.
    const int deckSize = StoplightBinding::MakeStrategy(family)->Evaluator().deckSize;
    std::vector<int> deck(static_cast<std::size_t>(deckSize));
    std::iota(deck.begin(), deck.end(), 0);
    const int hands = family == Paytable::F0SF0 || family == Paytable::F8SF0 ? kMemoHands : kMemoHands / 20;
    for (int i = 0; i < hands; ++i) {
      std::shuffle(deck.begin(), deck.end(), random);
      std::array<int, 5> hand{deck[0], deck[1], deck[2], deck[3], deck[4]};
      // The second round asks for the relabelled hand and compares with that hand's own verdicts,
      // so the check also holds in a game where particular suits matter.
      for (int sighting = 0; sighting < 2; ++sighting) {
        const auto verdicts = StoplightBinding::CheckHand(family, hand[0], hand[1], hand[2], hand[3], hand[4]);
        ASSERT_EQ(StoplightBinding::BestHold(family, hand), PokerStoplight::GetBestHold(verdicts))
            << name << " hand " << hand[0] << " " << hand[1] << " " << hand[2] << " " << hand[3] << " "
            << hand[4];
        // The same hand with its suits turned one step and its cards in another order.
        for (int& code : hand) code = code >= 52 ? code : code % 13 + 13 * ((code / 13 + 1) % 4);
        // The suit turn above takes 51 to 12 and leaves the joker at 52. Hold patterns go by
        // position, so after this shuffle a remembered hold is right only if it is mapped onto the
        // new order.
        std::shuffle(hand.begin(), hand.end(), random);
      }
    }
  }
}

}  // namespace
}  // namespace poker
