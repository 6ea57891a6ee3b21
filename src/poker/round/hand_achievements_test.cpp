/*
 * Drives HandAchievements with hand-built poker hands and reads the outcome back through the
 * achievement manager, the tracker and the stored settings. Hands and dealers are scene objects,
 * so their raw pointers hold until the engine is reset. Most tests just play rounds; the under-dog
 * test must announce a deal first, since what was held is noted at the deal and judged when the
 * round is played.
 */
#include "poker/round/hand_achievements.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "economy/achievement_manager.h"
#include "economy/achievement_tracker.h"
#include "economy/economy_test_fixture.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"

namespace {

using Achievement = AchievementManager::Achievement;

// A hand whose round ends on other cards than its dealt ones, as a reel hand's best line.
class EndsElsewhereHand : public Hands::Hand {
public:
  EvalType finalEval = EvalType::None;
  std::vector<CardPtr> finalCards;
  EvalType FinalEval() const override { return finalEval; }
  std::vector<CardPtr> FinalCards() const override { return finalCards; }
};
using Cards = std::initializer_list<std::pair<Card::Ranks, Card::Suits>>;

class HandAchievementsTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    // Twenty thousand whole days past the clock's zero point: with a fixed time, no day can turn
    // between two calls of a test.
    engine::Clock::SetFixed(engine::Clock::TimePoint{} + std::chrono::hours(24 * 20000));
    // These three keep their state in the class, not in an object the engine reset would destroy,
    // so each is emptied by hand here and again in TearDown.
    AchievementManager::ResetForTests();
    AchievementTracker::ResetForTests();
    HandAchievements::ResetForTests();
    AchievementManager::SetEnabled(true);
  }
  void TearDown() override {
    AchievementManager::ResetForTests();
    AchievementTracker::ResetForTests();
    HandAchievements::ResetForTests();
    engine::Clock::Reset();
    engine::Engine::Reset();
    // The engine's reset destroys a test's dealer without clearing the instance the under-dog check reads.
    Dealer::ResetInstance();
    EconomyTest::TearDown();
  }

  // Sets the category directly; nothing here evaluates the cards, so eval and cards must be chosen
  // to fit each other. The cards the hand was created with are dropped first, so an empty list
  // gives a hand with no cards at all. The scene owns the hand.
  Hands::Hand* MakeHand(EvalType eval, Cards cards) {
    auto& hand = engine::CreateObject("Hand").AddComponent<Hands::Hand>();
    hand.Eval = eval;
    hand.Cards.clear();
    for (const auto& [rank, suit] : cards) hand.Cards.push_back(std::make_shared<Card>(rank, suit));
    return &hand;
  }
  // King high in two suits, without a pair: a loss that advances the games and cold-deck counts
  // but cannot stand in for the four-suit or near-royal losses tested below.
  Hands::Hand* Loser() {
    return MakeHand(EvalType::None, {{Card::Two, Card::Spades}, {Card::Five, Card::Clubs}, {Card::Seven, Card::Spades},
                                     {Card::Nine, Card::Clubs}, {Card::King, Card::Spades}});
  }
  static int StagesLeft(Achievement achievement) {
    return AchievementManager::GetAchievementInformation(achievement)->StagesLeftToUnlock();
  }
  static bool Unlocked(Achievement achievement) { return AchievementManager::IsUnlocked(achievement); }
};

TEST_F(HandAchievementsTest, EveryHandOfTheRoundCountsAsOnePlayedHand) {
  HandAchievements::OnGamePlayed({Loser(), Loser(), Loser()});
  EXPECT_EQ(AchievementTracker::GamesCount(), 3);
  EXPECT_EQ(engine::StoredSettings::GetInt(AchievementTracker::GameCountKey), 3);
  EXPECT_TRUE(Unlocked(Achievement::Rookie));
  // Counted per hand, not per call: three hands take BuyIn from 100 to 97, LivingLegend from
  // 100,000 to 99,997 and, as all three lost, ColdDeck from 50 to 47.
  EXPECT_EQ(StagesLeft(Achievement::BuyIn), 97);
  EXPECT_EQ(StagesLeft(Achievement::LivingLegend), 99997);
  EXPECT_EQ(StagesLeft(Achievement::ColdDeck), 47);
}

TEST_F(HandAchievementsTest, AHundredHandRoundCommitsItsCountersOnce) {
  std::vector<Hands::Hand*> hands;
  for (int i = 0; i < 100; ++i) hands.push_back(Loser());
  const std::int64_t before = engine::StoredSettings::CommitCount();
  HandAchievements::OnGamePlayed(hands);
  EXPECT_EQ(engine::StoredSettings::CommitCount() - before, 1);
  EXPECT_EQ(engine::StoredSettings::GetInt(AchievementTracker::GameCountKey), 100);
}

TEST_F(HandAchievementsTest, NearRoyalLossCountsToiletFlushAndColdDeckButNotOffSuit) {
  // Ten to king of hearts lacks just the ace of a royal flush; the loss takes ColdDeck from 50 to
  // 49, and with hearts and spades alone it is not off-suit.
  HandAchievements::OnGamePlayed({MakeHand(EvalType::None, {{Card::Ten, Card::Hearts}, {Card::Jack, Card::Hearts},
                                                              {Card::Queen, Card::Hearts}, {Card::King, Card::Hearts},
                                                              {Card::Two, Card::Spades}})});
  EXPECT_TRUE(Unlocked(Achievement::ToiletFlush));
  EXPECT_EQ(StagesLeft(Achievement::ColdDeck), 49);
  EXPECT_FALSE(Unlocked(Achievement::OffSuit));
  // Three suits are still too few: clubs and spades appear twice and hearts are missing.
  HandAchievements::OnGamePlayed({MakeHand(EvalType::None, {{Card::Two, Card::Clubs}, {Card::Four, Card::Spades},
                                                              {Card::Six, Card::Diamonds}, {Card::Eight, Card::Clubs},
                                                              {Card::King, Card::Spades}})});
  EXPECT_FALSE(Unlocked(Achievement::OffSuit));
  // The same ranks with the eight moved to hearts bring in the fourth suit, and that alone unlocks
  // OffSuit.
  HandAchievements::OnGamePlayed({MakeHand(EvalType::None, {{Card::Two, Card::Clubs}, {Card::Four, Card::Spades},
                                                              {Card::Six, Card::Diamonds}, {Card::Eight, Card::Hearts},
                                                              {Card::King, Card::Spades}})});
  EXPECT_TRUE(Unlocked(Achievement::OffSuit));
}

// A losing off-suit deal whose round ends on a pair of queens is a won pair of queens.
TEST_F(HandAchievementsTest, AHandIsJudgedOnTheCardsItEndsTheRoundOn) {
  auto& hand = engine::CreateObject("Hand").AddComponent<EndsElsewhereHand>();
  hand.Eval = EvalType::None;
  hand.Cards.clear();
  // Spelling out the pair type once lets the loop deduce its element type; the bare braces after
  // it convert to that type.
  for (const auto& [rank, suit] : {std::pair{Card::Two, Card::Clubs}, {Card::Four, Card::Spades}, {Card::Six, Card::Diamonds},
                                   {Card::Eight, Card::Hearts}, {Card::King, Card::Spades}})
    hand.Cards.push_back(std::make_shared<Card>(rank, suit));
  hand.finalEval = EvalType::JacksBetter;
  for (const auto& [rank, suit] : {std::pair{Card::Queen, Card::Spades}, {Card::Queen, Card::Hearts}, {Card::Two, Card::Clubs},
                                   {Card::Five, Card::Clubs}, {Card::Nine, Card::Diamonds}})
    hand.finalCards.push_back(std::make_shared<Card>(rank, suit));
  HandAchievements::OnGamePlayed({&hand});
  EXPECT_TRUE(Unlocked(Achievement::PairOfQueens));
  EXPECT_FALSE(Unlocked(Achievement::OffSuit));
  // Still at its full 50: the dealt category None is not counted as a loss once the final one
  // pays.
  EXPECT_EQ(StagesLeft(Achievement::ColdDeck), 50);
}

TEST_F(HandAchievementsTest, TenLossesInARowCountTheColdStreakAndAWinBreaksIt) {
  for (int round = 0; round < 9; ++round) HandAchievements::OnGamePlayed({Loser()});
  EXPECT_FALSE(Unlocked(Achievement::CGame));
  HandAchievements::OnGamePlayed({MakeHand(EvalType::JacksBetter, {{Card::Queen, Card::Spades}, {Card::Queen, Card::Hearts},
                                                                     {Card::Two, Card::Clubs}, {Card::Five, Card::Clubs},
                                                                     {Card::Nine, Card::Diamonds}})});
  EXPECT_TRUE(Unlocked(Achievement::PairOfQueens));
  EXPECT_EQ(StagesLeft(Achievement::OnYourAGame), 99);
  // Eighteen losses have been played by the end of this loop, but no more than nine in a row, so a
  // plain total would unlock CGame here and the streak does not.
  for (int round = 0; round < 9; ++round) HandAchievements::OnGamePlayed({Loser()});
  EXPECT_FALSE(Unlocked(Achievement::CGame));
  HandAchievements::OnGamePlayed({Loser()});
  EXPECT_TRUE(Unlocked(Achievement::CGame));
}

TEST_F(HandAchievementsTest, AHandWithoutCardsEndsTheCheckAfterTheHandsBeforeIt) {
  auto* empty = MakeHand(EvalType::None, {});
  // The count stops at 1: the hand without cards is not counted and the loser after it is not
  // reached.
  HandAchievements::OnGamePlayed({Loser(), empty, Loser()});
  EXPECT_EQ(AchievementTracker::GamesCount(), 1);
}

TEST_F(HandAchievementsTest, UnderDogNeedsTheRoyalOfTheRoundWhoseDealWasHeldWhole) {
  auto& dealer = engine::CreateObject("Dealer").AddComponent<Dealer>();
  Hands::Hand* main = MakeHand(EvalType::RoyalFlush, {{Card::Ten, Card::Hearts}, {Card::Jack, Card::Hearts},
                                                      {Card::Queen, Card::Hearts}, {Card::King, Card::Hearts},
                                                      {Card::Ace, Card::Hearts}});
  dealer.hands = {main};
  for (auto& card : main->Cards) card->Held = true;
  // This held deal is never played; what it noted must be replaced by the next deal, not kept
  // until some royal flush is paid.
  HandAchievements::OnDealComplete(dealer.hands);
  // The next deal holds nothing: its royal flush is no under-dog.
  for (auto& card : main->Cards) card->Held = false;
  HandAchievements::OnDealComplete(dealer.hands);
  HandAchievements::OnGamePlayed(dealer.hands);
  EXPECT_FALSE(Unlocked(Achievement::UnderDog));
  for (auto& card : main->Cards) card->Held = true;
  HandAchievements::OnDealComplete(dealer.hands);
  HandAchievements::OnGamePlayed(dealer.hands);
  EXPECT_TRUE(Unlocked(Achievement::UnderDog));
}

TEST_F(HandAchievementsTest, DealtTwoPairCountsPocketPairAndNothingCountsWhileDisabled) {
  AchievementManager::SetEnabled(false);
  // No cards are needed, since PocketPair goes by the category the hand was dealt.
  auto* twoPair = MakeHand(EvalType::TwoPair, {});
  HandAchievements::OnDealComplete({twoPair});
  HandAchievements::OnGamePlayed({Loser()});
  EXPECT_FALSE(Unlocked(Achievement::PocketPair));
  EXPECT_EQ(AchievementTracker::GamesCount(), 0);
  AchievementManager::SetEnabled(true);
  // A list may hold a null entry; it must not stop the pair before it from counting.
  HandAchievements::OnDealComplete({twoPair, nullptr});
  EXPECT_TRUE(Unlocked(Achievement::PocketPair));
}

}  // namespace
