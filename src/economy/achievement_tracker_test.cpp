#include "economy/achievement_tracker.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "economy/achievement_manager.h"
#include "economy/economy_test_fixture.h"
#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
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

class AchievementTrackerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::Clock::SetFixed(engine::Clock::TimePoint{} + std::chrono::hours(24 * 20000));
    AchievementManager::ResetForTests();
    AchievementTracker::ResetForTests();
    AchievementManager::SetEnabled(true);
  }
  void TearDown() override {
    AchievementManager::ResetForTests();
    AchievementTracker::ResetForTests();
    engine::Clock::Reset();
    engine::Engine::Reset();
    // The engine's reset destroys a test's dealer without clearing the instance the tracker reads.
    Dealer::ResetInstance();
    EconomyTest::TearDown();
  }

  Hands::Hand* MakeHand(EvalType eval, Cards cards) {
    auto& hand = engine::CreateObject("Hand").AddComponent<Hands::Hand>();
    hand.Eval = eval;
    hand.Cards.clear();
    for (const auto& [rank, suit] : cards) hand.Cards.push_back(std::make_shared<Card>(rank, suit));
    return &hand;
  }
  Hands::Hand* Loser() {
    return MakeHand(EvalType::None, {{Card::Two, Card::Spades}, {Card::Five, Card::Clubs}, {Card::Seven, Card::Spades},
                                     {Card::Nine, Card::Clubs}, {Card::King, Card::Spades}});
  }
  static int StagesLeft(Achievement achievement) {
    return AchievementManager::GetAchievementInformation(achievement)->StagesLeftToUnlock();
  }
  static bool Unlocked(Achievement achievement) { return AchievementManager::IsUnlocked(achievement); }
};

TEST_F(AchievementTrackerTest, EveryHandOfTheRoundCountsAsOnePlayedHand) {
  AchievementTracker::OnGamePlayed({Loser(), Loser(), Loser()});
  EXPECT_EQ(AchievementTracker::GamesCount(), 3);
  EXPECT_EQ(engine::StoredSettings::GetInt(AchievementTracker::GameCountKey), 3);
  EXPECT_TRUE(Unlocked(Achievement::Rookie));
  EXPECT_EQ(StagesLeft(Achievement::BuyIn), 97);
  EXPECT_EQ(StagesLeft(Achievement::LivingLegend), 99997);
  EXPECT_EQ(StagesLeft(Achievement::ColdDeck), 47);
}

TEST_F(AchievementTrackerTest, AHundredHandRoundCommitsItsCountersOnce) {
  std::vector<Hands::Hand*> hands;
  for (int i = 0; i < 100; ++i) hands.push_back(Loser());
  const std::int64_t before = engine::StoredSettings::CommitCount();
  AchievementTracker::OnGamePlayed(hands);
  EXPECT_EQ(engine::StoredSettings::CommitCount() - before, 1);
  EXPECT_EQ(engine::StoredSettings::GetInt(AchievementTracker::GameCountKey), 100);
}

TEST_F(AchievementTrackerTest, NearRoyalLossCountsToiletFlushAndColdDeckButNotOffSuit) {
  AchievementTracker::OnGamePlayed({MakeHand(EvalType::None, {{Card::Ten, Card::Hearts}, {Card::Jack, Card::Hearts},
                                                              {Card::Queen, Card::Hearts}, {Card::King, Card::Hearts},
                                                              {Card::Two, Card::Spades}})});
  EXPECT_TRUE(Unlocked(Achievement::ToiletFlush));
  EXPECT_EQ(StagesLeft(Achievement::ColdDeck), 49);
  EXPECT_FALSE(Unlocked(Achievement::OffSuit));
  AchievementTracker::OnGamePlayed({MakeHand(EvalType::None, {{Card::Two, Card::Clubs}, {Card::Four, Card::Spades},
                                                              {Card::Six, Card::Diamonds}, {Card::Eight, Card::Clubs},
                                                              {Card::King, Card::Spades}})});
  EXPECT_FALSE(Unlocked(Achievement::OffSuit));
  AchievementTracker::OnGamePlayed({MakeHand(EvalType::None, {{Card::Two, Card::Clubs}, {Card::Four, Card::Spades},
                                                              {Card::Six, Card::Diamonds}, {Card::Eight, Card::Hearts},
                                                              {Card::King, Card::Spades}})});
  EXPECT_TRUE(Unlocked(Achievement::OffSuit));
}

// A losing off-suit deal whose round ends on a pair of queens is a won pair of queens.
TEST_F(AchievementTrackerTest, AHandIsJudgedOnTheCardsItEndsTheRoundOn) {
  auto& hand = engine::CreateObject("Hand").AddComponent<EndsElsewhereHand>();
  hand.Eval = EvalType::None;
  hand.Cards.clear();
  for (const auto& [rank, suit] : {std::pair{Card::Two, Card::Clubs}, {Card::Four, Card::Spades}, {Card::Six, Card::Diamonds},
                                   {Card::Eight, Card::Hearts}, {Card::King, Card::Spades}})
    hand.Cards.push_back(std::make_shared<Card>(rank, suit));
  hand.finalEval = EvalType::JacksBetter;
  for (const auto& [rank, suit] : {std::pair{Card::Queen, Card::Spades}, {Card::Queen, Card::Hearts}, {Card::Two, Card::Clubs},
                                   {Card::Five, Card::Clubs}, {Card::Nine, Card::Diamonds}})
    hand.finalCards.push_back(std::make_shared<Card>(rank, suit));
  AchievementTracker::OnGamePlayed({&hand});
  EXPECT_TRUE(Unlocked(Achievement::PairOfQueens));
  EXPECT_FALSE(Unlocked(Achievement::OffSuit));
  EXPECT_EQ(StagesLeft(Achievement::ColdDeck), 50);
}

TEST_F(AchievementTrackerTest, TenLossesInARowCountTheColdStreakAndAWinBreaksIt) {
  for (int round = 0; round < 9; ++round) AchievementTracker::OnGamePlayed({Loser()});
  EXPECT_FALSE(Unlocked(Achievement::CGame));
  AchievementTracker::OnGamePlayed({MakeHand(EvalType::JacksBetter, {{Card::Queen, Card::Spades}, {Card::Queen, Card::Hearts},
                                                                     {Card::Two, Card::Clubs}, {Card::Five, Card::Clubs},
                                                                     {Card::Nine, Card::Diamonds}})});
  EXPECT_TRUE(Unlocked(Achievement::PairOfQueens));
  EXPECT_EQ(StagesLeft(Achievement::OnYourAGame), 99);
  for (int round = 0; round < 9; ++round) AchievementTracker::OnGamePlayed({Loser()});
  EXPECT_FALSE(Unlocked(Achievement::CGame));
  AchievementTracker::OnGamePlayed({Loser()});
  EXPECT_TRUE(Unlocked(Achievement::CGame));
}

TEST_F(AchievementTrackerTest, AHandWithoutCardsEndsTheCheckAfterTheHandsBeforeIt) {
  auto* empty = MakeHand(EvalType::None, {});
  AchievementTracker::OnGamePlayed({Loser(), empty, Loser()});
  EXPECT_EQ(AchievementTracker::GamesCount(), 1);
}

TEST_F(AchievementTrackerTest, BalanceThresholdsCountInTurn) {
  GiveCoins(150000);
  AchievementTracker::OnGamePlayed({});
  EXPECT_TRUE(Unlocked(Achievement::Stacks));
  EXPECT_TRUE(Unlocked(Achievement::Brasswell));
  EXPECT_FALSE(Unlocked(Achievement::MrHouse));
}

TEST_F(AchievementTrackerTest, PlayTimeAddsUpToTheTimeBank) {
  AchievementTracker::OnGamePlayed({});  // the first span starts here
  engine::Clock::Advance(std::chrono::milliseconds(9 * 3600 * 1000 + 500));
  AchievementTracker::OnGamePlayed({});
  EXPECT_EQ(AchievementTracker::TimePlayed(), std::chrono::hours(9));
  EXPECT_FALSE(Unlocked(Achievement::TimeBank));
  engine::Clock::Advance(std::chrono::hours(1));
  AchievementTracker::OnGamePlayed({});
  EXPECT_TRUE(Unlocked(Achievement::TimeBank));
}

TEST_F(AchievementTrackerTest, UnderDogNeedsTheRoyalOfTheRoundWhoseDealWasHeldWhole) {
  auto& dealer = engine::CreateObject("Dealer").AddComponent<Dealer>();
  Hands::Hand* main = MakeHand(EvalType::RoyalFlush, {{Card::Ten, Card::Hearts}, {Card::Jack, Card::Hearts},
                                                      {Card::Queen, Card::Hearts}, {Card::King, Card::Hearts},
                                                      {Card::Ace, Card::Hearts}});
  dealer.hands = {main};
  for (auto& card : main->Cards) card->Held = true;
  AchievementTracker::OnDealComplete(dealer.hands);
  // The next deal holds nothing: its royal flush is no under-dog.
  for (auto& card : main->Cards) card->Held = false;
  AchievementTracker::OnDealComplete(dealer.hands);
  AchievementTracker::OnGamePlayed(dealer.hands);
  EXPECT_FALSE(Unlocked(Achievement::UnderDog));
  for (auto& card : main->Cards) card->Held = true;
  AchievementTracker::OnDealComplete(dealer.hands);
  AchievementTracker::OnGamePlayed(dealer.hands);
  EXPECT_TRUE(Unlocked(Achievement::UnderDog));
}

TEST_F(AchievementTrackerTest, DealtTwoPairCountsPocketPairAndNothingCountsWhileDisabled) {
  AchievementManager::SetEnabled(false);
  auto* twoPair = MakeHand(EvalType::TwoPair, {});
  AchievementTracker::OnDealComplete({twoPair});
  AchievementTracker::OnGamePlayed({Loser()});
  EXPECT_FALSE(Unlocked(Achievement::PocketPair));
  EXPECT_EQ(AchievementTracker::GamesCount(), 0);
  AchievementManager::SetEnabled(true);
  AchievementTracker::OnDealComplete({twoPair, nullptr});
  EXPECT_TRUE(Unlocked(Achievement::PocketPair));
}

TEST_F(AchievementTrackerTest, BingoCardCountsWhileAchievementsAreOff) {
  AchievementManager::SetEnabled(false);
  AchievementTracker::OnBingoCardComplete();
  EXPECT_TRUE(Unlocked(Achievement::BellquistMaster));
}

class TrackerOpeningTest : public AchievementTrackerTest {
protected:
  void SetUp() override {
    AchievementTrackerTest::SetUp();
    DailyBonusSystem::SetAwardBonus(false);
    engine::SceneManager::Instance().RegisterBuilder("Additive_GameMenu", [](engine::Scene&) {});
    engine::CreateObject("Tracker").AddComponent<AchievementTracker>();
  }
  void TearDown() override {
    DailyBonusSystem::SetAwardBonus(false);
    AchievementTrackerTest::TearDown();
  }
  static void OpenGameMenu() {
    engine::SceneManager::Instance().Load("Additive_GameMenu", engine::LoadMode::Additive);
    Seconds(0.1);
  }
  static void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) engine::Engine::Instance().Step(0.1f);
  }
};

TEST_F(TrackerOpeningTest, TheFirstGameMenuCountsTheSessionAndTheOpeningStagesThreeSecondsLater) {
  OpenGameMenu();
  EXPECT_EQ(AchievementTracker::SessionCount(), 1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 7);
  Seconds(3.1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 6);
  EXPECT_EQ(StagesLeft(Achievement::KwRegular), 29);
  // The menu again in the same run counts nothing more.
  OpenGameMenu();
  Seconds(3.1);
  EXPECT_EQ(AchievementTracker::SessionCount(), 1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 6);
  // An hour in one sitting.
  Seconds(3600);
  EXPECT_TRUE(Unlocked(Achievement::Grind));
}

TEST_F(TrackerOpeningTest, ADueDailyBonusDefersTheOpeningStagesUntilItCompletes) {
  DailyBonusSystem::SetAwardBonus(true);
  OpenGameMenu();
  Seconds(5);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 7);
  DailyBonusController::OnDailyBonusComplete().Raise();
  Seconds(3.1);
  EXPECT_EQ(StagesLeft(Achievement::UpAndComer), 6);
}

}  // namespace
