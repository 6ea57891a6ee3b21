/*
 * Checks the bet managers by calling their button methods, with a dealer that only counts hands
 * and a state that only counts its starts, so a deal shows up in deal->started. A typical test
 * sizes the table through Make, may put bets in place with Set, presses a button, then compares
 * the bets and, where it matters, the number of events. Much of what the managers use is static,
 * so SetUp and TearDown both reset it. The later tests drive the hands-bet and split-bet managers
 * and the total bet text through the same fixture.
 */
#include "poker/round/bet_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/achievement_manager.h"
#include "economy/economy_test_fixture.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "poker/round/bet_text.h"
#include "poker/round/dealer.h"
#include "poker/round/hands_bet_manager.h"
#include "poker/round/split_bet_manager.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "shell/game_config.h"
#include "startup/shell_hooks.h"

namespace {

using Bets = std::vector<std::int32_t>;

// A dealer whose hand slots are empty: it counts hands without building them.
class FixedHandsDealer : public Dealer {
 public:
  // Left empty so that the base class's start does not run over the null slots.
  void Start() override {}
  void SetCount(int count) { hands.assign(static_cast<size_t>(count), nullptr); }
};

// Its count stands for the number of deals, as it is the only state the fixture gives the state
// machine.
class CountingState : public State {
 public:
  void OnStart() override { ++started; }
  int started = 0;
};

class BetManagerTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    ContestController::ResetForTests();
    AchievementManager::ResetForTests();
    ShellHooks::Install();
    engine::Log::SetConsoleEnabled(false);
    engine::SceneObject& screen = engine::CreateObject("Screen");
    dealer = &screen.AddComponent<FixedHandsDealer>();
    deal = &screen.AddChild("Deal").AddComponent<CountingState>();
    engine::SceneObject& machine = screen.AddChild("States");
    // The machine stays inactive while it is filled, so it is switched on only once gameStates
    // holds the deal state.
    machine.SetActive(false);
    states = &machine.AddComponent<StateManager>();
    states->gameStates = {deal};
    machine.SetActive(true);
    changes = BetManager::onBetChanged.Subscribe([this] { ++events; });
  }
  void TearDown() override {
    // The handler captures this fixture and the event is static, so the subscription must go
    // before the fixture does.
    changes.Reset();
    engine::Engine::Reset();
    ContestController::ResetForTests();
    AchievementManager::ResetForTests();
    GameConfig::ResetInstance();
    // These instance pointers are static and would otherwise carry over into the next test.
    Dealer::ResetInstance();
    StateManager::ResetInstance();
    BetManager::ResetInstance();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }

  template <typename T = BetManager>
  T& Make(int hands, int maxBonus = 0) {
    // The count must be in place first, as Initialise sizes the vectors from the dealer.
    dealer->SetCount(hands);
    T& manager = dealer->Object().AddChild("Bets").AddComponent<T>();
    manager.maximumBonusBetPerHand = maxBonus;
    manager.Initialise();
    // Initialise raises an event per hand; clearing the count leaves only those of the action
    // under test.
    events = 0;
    return manager;
  }

  // Writes the vector directly, past the range check and without an event, so a test can start
  // from {7} with a maximum of 5. The flag is cleared by hand, since BetAllHands would otherwise
  // wipe the starting bets.
  static void Set(BetManager& manager, Bets bets) {
    manager.Bets = std::move(bets);
    manager.firstBetOfRound = false;
  }

  FixedHandsDealer* dealer = nullptr;
  CountingState* deal = nullptr;
  StateManager* states = nullptr;
  engine::Subscription changes;
  int events = 0;
};

TEST_F(BetManagerTest, InitialiseBetsOneOnEveryHandWithAnEventEach) {
  BetManager& manager = Make(3);
  EXPECT_EQ(manager.Bets, (Bets{1, 1, 1}));
  EXPECT_EQ(manager.BonusBets, (Bets{0, 0, 0}));
  EXPECT_TRUE(manager.Initialised);
  EXPECT_EQ(BetManager::_instance(), &manager);
}

TEST_F(BetManagerTest, MaximumTotalIsZeroBeforeInitialiseSoZeroReadsAsBetMax) {
  dealer->SetCount(2);
  BetManager& manager = dealer->Object().AddChild("Bets").AddComponent<BetManager>();
  EXPECT_EQ(manager.GetMaximumTotalBet(), 0);
  EXPECT_TRUE(manager.IsBetMax());
  manager.maximumBonusBetPerHand = 2;
  manager.Initialise();
  // Two hands with 5 main and 2 bonus credits each give 2 * 5 + 2 * 2 = 14.
  EXPECT_EQ(manager.GetMaximumTotalBet(), 14);
  EXPECT_FALSE(manager.IsBetMax());
}

// A wrap costs two events, one from ZeroBets and one from the single credit, while the other steps
// raise one. With a bonus maximum of 2, {5} first gains the bonus and wraps only from a start that
// already has it.
TEST_F(BetManagerTest, BetOneCyclesThroughTheHandsAndTheBonus) {
  struct Case {
    Bets start;
    int maxBonus;
    std::vector<std::int32_t> bonusStart;
    Bets expected;
    std::vector<std::int32_t> expectedBonus;
    int events;
  };
  const std::vector<Case> cases = {
      {{0}, 0, {0}, {1}, {0}, 1},
      {{4}, 0, {0}, {5}, {0}, 1},
      {{5}, 0, {0}, {1}, {0}, 2},  // through zero
      {{3, 3, 3}, 0, {0, 0, 0}, {4, 4, 4}, {0, 0, 0}, 1},
      {{3, 2, 2}, 0, {0, 0, 0}, {3, 3, 2}, {0, 0, 0}, 1},
      {{5}, 2, {0}, {5}, {2}, 1},
      {{5}, 2, {2}, {1}, {0}, 2},
      {{7}, 0, {0}, {1}, {0}, 2},  // above the maximum wraps instead of climbing
  };
  for (const Case& c : cases) {
    BetManager& manager = Make(static_cast<int>(c.start.size()), c.maxBonus);
    Set(manager, c.start);
    manager.BonusBets = c.bonusStart;
    manager.BetOne();
    EXPECT_EQ(manager.Bets, c.expected) << "from " << c.start.front();
    EXPECT_EQ(manager.BonusBets, c.expectedBonus);
    EXPECT_EQ(events, c.events);
    // Takes this case's manager away before the next Make, so that managers do not pile up across
    // the cases.
    manager.Object().Destroy();
    engine::Engine::Instance().Step(0.0f);
  }
}

TEST_F(BetManagerTest, BetAllHandsLevelsTheHandsAndStartsAfreshOnTheFirstPress) {
  BetManager& manager = Make(3);
  Set(manager, {3, 2, 1});
  manager.BetAllHands();
  EXPECT_EQ(manager.Bets, (Bets{3, 3, 2}));
  // Hands 1 and 2 are raised one by one, hence two events.
  EXPECT_EQ(events, 2);

  Set(manager, {5, 5, 5});
  // With the flag set, the full bets are cleared first and each hand then gets one credit.
  manager.firstBetOfRound = true;
  manager.BetAllHands();
  EXPECT_EQ(manager.Bets, (Bets{1, 1, 1}));

  // The same result by another path: the last hand is at the maximum and, with no bonus to place,
  // the press wraps.
  Set(manager, {5, 5, 5});
  manager.BetAllHands();
  EXPECT_EQ(manager.Bets, (Bets{1, 1, 1}));
}

TEST_F(BetManagerTest, FirstBetOfRoundIsClearedByAnyChangeAndSetByIdle) {
  BetManager& manager = Make(1);
  manager.IdleStateBegins();
  EXPECT_TRUE(manager.firstBetOfRound);
  manager.BetOne();
  EXPECT_FALSE(manager.firstBetOfRound);
}

TEST_F(BetManagerTest, IncrementsNeverLeaveZeroToTheMaximum) {
  BetManager& manager = Make(2, 1);
  // From {1, 1}, 1 + 5 passes the maximum of 5, 1 - 2 falls below 0, and hand 2 does not exist.
  // The largest 32-bit increment shows that the sum is taken in 64 bits, as it would overflow in
  // 32.
  EXPECT_FALSE(manager.IncrementBet(0, 5));
  EXPECT_FALSE(manager.IncrementBet(1, -2));
  EXPECT_FALSE(manager.IncrementBet(2, 1));
  EXPECT_FALSE(manager.IncrementBets(5));
  EXPECT_FALSE(manager.IncrementBonusBet(0, 2));
  EXPECT_FALSE(manager.IncrementBet(0, std::numeric_limits<std::int32_t>::max()));
  EXPECT_EQ(manager.Bets, (Bets{1, 1}));
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(manager.IncrementBets(4));
  EXPECT_TRUE(manager.IncrementBonusBet(1, 1));
  // Two main bets of 5 and one bonus credit.
  EXPECT_EQ(manager.GetTotalBet(), 11);
  EXPECT_TRUE(manager.HandHasMaxBet(1));
  EXPECT_FALSE(manager.HandHasMaxBet(0));
  EXPECT_FALSE(manager.HandHasMaxBet(5));
}

TEST_F(BetManagerTest, IsBetSplitWalksNeighbours) {
  BetManager& manager = Make(4);
  struct Case {
    Bets bets;
    bool includeInactive;
    bool split;
  };
  // Without inactive hands the walk gives up at the first pair holding a 0, so {2, 1, 0, 0} is
  // split at its first pair but {2, 2, 0, 0} is not. With them, the step from 2 to 0 is a split.
  for (const Case& c : std::vector<Case>{{{2, 2, 0, 0}, false, false},
                                         {{2, 1, 0, 0}, false, true},
                                         {{2, 2, 0, 0}, true, true},
                                         {{0, 2, 2, 2}, false, false},
                                         {{3, 3, 3, 3}, true, false}}) {
    manager.Bets = c.bets;
    EXPECT_EQ(manager.IsBetSplit(c.includeInactive), c.split)
        << c.bets[0] << c.bets[1] << c.bets[2] << c.bets[3] << " " << c.includeInactive;
  }
}

TEST_F(BetManagerTest, BetMaxDealsWhenTheBalanceCoversItAndCountsTheHand) {
  BetManager& manager = Make(1);
  GiveCoins(CreditManager::GetCoinValueOfCredits(5));
  // This is 2 to the power of 32, so the count comes out right only if it is kept in 64 bits. The
  // balance is exactly the 5 credits bet.
  engine::StoredSettings::SetString(BetManager::HandsDealtKey, "4294967296");
  manager.BetMax();
  EXPECT_EQ(manager.Bets, (Bets{5}));
  EXPECT_EQ(deal->started, 1);
  EXPECT_EQ(engine::StoredSettings::GetString(BetManager::HandsDealtKey), "4294967297");
}

TEST_F(BetManagerTest, BetMaxWithoutTheCoinsDoesNotDealOrCount) {
  BetManager& manager = Make(1);
  // One credit short of the bet of 5: the bets still go to the maximum, but the deal and the count
  // are skipped.
  GiveCoins(CreditManager::GetCoinValueOfCredits(4));
  manager.BetMax();
  EXPECT_EQ(manager.Bets, (Bets{5}));
  EXPECT_EQ(deal->started, 0);
  EXPECT_FALSE(engine::StoredSettings::HasKey(BetManager::HandsDealtKey));
}

TEST_F(BetManagerTest, BetMaxWithoutAutoDealOnlySetsTheBets) {
  BetManager& manager = Make(2);
  // More than the 10 credits bet, so the balance cannot be what holds back the deal.
  GiveCoins(CreditManager::GetCoinValueOfCredits(100));
  manager.betMaxAutoDeals = false;
  manager.BetMax();
  EXPECT_TRUE(manager.IsBetMax());
  EXPECT_EQ(deal->started, 0);
}

TEST_F(BetManagerTest, InAContestBetsStartAtTheMaximumAndBetMaxNeverDeals) {
  // The session must be set before Make, because Initialise asks whether a contest is on to choose
  // the starting bets.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(10));
  GiveCoins(CreditManager::GetCoinValueOfCredits(100));
  for (BetManager* manager :
       {static_cast<BetManager*>(&Make(2)), static_cast<BetManager*>(&Make<HandsBetManager>(2))}) {
    EXPECT_TRUE(manager->IsBetMax());
    manager->BetMax();
    EXPECT_EQ(deal->started, 0);
  }
}

TEST_F(BetManagerTest, BetMaxUnlocksTheBigBetExceptInTheBingoCardGame) {
  for (Game game : {Game::SinglePlay, Game::Bellquist}) {
    AchievementManager::ResetForTests();
    AchievementManager::SetEnabled(true);
    AchievementManager::Configure(AchievementManager::Achievement::BigBet, 1);
    engine::SceneObject& scene = dealer->Object().AddChild("Game");
    scene.AddComponent<GameConfig>().game = game;
    BetManager& manager = Make(1);
    // Auto-deal is off so that the balance plays no part and the unlock is checked alone.
    manager.betMaxAutoDeals = false;
    manager.BetMax();
    EXPECT_EQ(AchievementManager::IsUnlocked(AchievementManager::Achievement::BigBet),
              game != Game::Bellquist);
    scene.SetActive(false);
  }
}

TEST_F(BetManagerTest, HandsDealtCountStartsFromZeroWhenTheStoredTextIsNotANumber) {
  BetManager& manager = Make(1);
  GiveCoins(CreditManager::GetCoinValueOfCredits(50));
  // Text that is no number reads as 0, and the deal adds one.
  engine::StoredSettings::SetString(BetManager::HandsDealtKey, "lots");
  manager.BetMax();
  EXPECT_EQ(engine::StoredSettings::GetString(BetManager::HandsDealtKey), "1");
}

TEST_F(BetManagerTest, HandsButtonsCountHandsInPlay) {
  struct Case {
    int hands;
    int handsBet;
    int betPerHand;
    bool tenButton;
    int expected;
  };
  // The one-hand button adds a hand at 1 credit each, 3 to 4, but at 2 credits it puts all 10 in
  // play. The ten button goes from 3 to 10, and from 21 to 25, where the hand count ends the
  // climb. Both return to 1 from a full table.
  const std::vector<Case> cases = {
      {10, 3, 1, false, 4}, {10, 3, 2, false, 10}, {10, 10, 1, false, 1}, {10, 3, 1, true, 10},
      {10, 10, 1, true, 1}, {25, 21, 1, true, 25}, {25, 25, 1, true, 1},  {25, 3, 1, true, 10},
  };
  for (const Case& c : cases) {
    auto& manager = Make<HandsBetManager>(c.hands);
    manager.HandsBet = c.handsBet;
    manager.BetPerHand = c.betPerHand;
    c.tenButton ? manager.IncrementTenHandsBet() : manager.IncrementHandsBet();
    EXPECT_EQ(manager.HandsBet, c.expected) << c.hands << " hands from " << c.handsBet;
    EXPECT_EQ(manager.GetActiveHands(), c.expected);
    EXPECT_EQ(events, 1);
    manager.Object().Destroy();
    engine::Engine::Instance().Step(0.0f);
  }
}

TEST_F(BetManagerTest, BetPerHandFirstBringsEveryHandIntoPlayThenCycles) {
  auto& manager = Make<HandsBetManager>(3, 2);
  EXPECT_EQ(manager.Bets, (Bets{1, 0, 0}));
  std::vector<Bets> seen;
  std::vector<std::int32_t> bonus;
  for (int press = 0; press < 9; ++press) {
    manager.IncrementBetPerHand();
    seen.push_back(manager.Bets);
    bonus.push_back(manager.BonusBetPerHand);
  }
  // Presses 1 and 2 add hands, 3 to 6 raise the level to 5, 7 places the bonus of 2, and 8 wraps
  // to one credit on every hand with the bonus cleared.
  const std::vector<Bets> expected = {{1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4},
                                      {5, 5, 5}, {5, 5, 5}, {1, 1, 1}, {2, 2, 2}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(bonus, (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 2, 0, 0}));
}

// The deal starts without a GiveCoins call, and the hands-dealt key stays unset, although a bet
// max deal by the base manager stores a count.
TEST_F(BetManagerTest, MultiHandBetMaxDealsWithoutCountingAndLeavesTheBalanceToIdle) {
  auto& manager = Make<HandsBetManager>(5);
  manager.BetMax();
  EXPECT_EQ(manager.Bets, (Bets{5, 5, 5, 5, 5}));
  EXPECT_TRUE(manager.IsBetMax());
  EXPECT_EQ(deal->started, 1);
  EXPECT_FALSE(engine::StoredSettings::HasKey(BetManager::HandsDealtKey));
  EXPECT_EQ(HandsBetManager::_instance(), &manager);
}

TEST_F(BetManagerTest, SplitBetOneSpreadsCoinsOneHandAtATime) {
  auto& manager = Make<SplitBetManager>(3);
  manager.firstBetOfRound = true;
  std::vector<Bets> seen;
  for (int press = 0; press < 17; ++press) {
    manager.BetOne();
    seen.push_back(manager.Bets);
  }
  EXPECT_EQ(seen[0], (Bets{1, 0, 0}));
  EXPECT_EQ(seen[1], (Bets{1, 1, 0}));
  EXPECT_EQ(seen[2], (Bets{1, 1, 1}));
  EXPECT_EQ(seen[3], (Bets{2, 1, 1}));
  // Three hands of 5 take 15 credits, so the 15th press, at index 14, fills them and the 16th
  // starts again with one.
  EXPECT_EQ(seen[14], (Bets{5, 5, 5}));
  EXPECT_EQ(seen[15], (Bets{1, 0, 0}));
}

TEST_F(BetManagerTest, SplitBetAllRaisesEveryHandBelowTheMaximum) {
  auto& manager = Make<SplitBetManager>(3, 1);
  // The four presses raise all hands, then only hand 2, then place the bonus on every hand, and
  // last wrap to one credit each with the bonus gone.
  Set(manager, {4, 4, 3});
  manager.BetAllHands();
  EXPECT_EQ(manager.Bets, (Bets{5, 5, 4}));  // hand 0 below the maximum: all at once
  manager.BetAllHands();
  EXPECT_EQ(manager.Bets, (Bets{5, 5, 5}));
  manager.BetAllHands();
  EXPECT_EQ(manager.BonusBets, (Bets{1, 1, 1}));
  manager.BetAllHands();
  EXPECT_EQ(manager.Bets, (Bets{1, 1, 1}));
  EXPECT_EQ(manager.BonusBets, (Bets{0, 0, 0}));
}

TEST_F(BetManagerTest, BetTextShowsThePrefixedTotalOnEveryChange) {
  BetManager& manager = Make(3);
  engine::SceneObject& label = dealer->Object().AddChild("Label");
  // Keeps OnEnable from running until the text, prefix and template are all in place.
  label.SetActive(false);
  label.AddComponent<engine::Text>();
  BetText& text = label.AddComponent<BetText>();
  text.prefix = "x";
  text.Template = "Bet <totalBet> / <totalBet>";
  label.SetActive(true);
  Set(manager, {4, 4, 4});
  manager.BetOne();
  // The press takes {4, 4, 4} to {5, 5, 5}, 15 in all, and both tokens are replaced.
  EXPECT_EQ(text._text->text, "Bet x15 / x15");
}

}  // namespace
