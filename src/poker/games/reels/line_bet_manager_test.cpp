/*
 * Exercises LineBetManager on a small scene with a game config, a dealer that only counts hands
 * and a paytable controller set to double bonus. Each Visit adds and initialises a new manager,
 * which stands for opening the screen again, while the stored settings carry over between visits
 * of one test. The tests compare the manager's current choices, the raw values under the stored
 * keys and the events recorded by two subscriptions. Shared static state is reset around the
 * tests, so a contest or a manager from one does not reach the next.
 */
#include "poker/games/reels/line_bet_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/achievement_manager.h"
#include "economy/economy_test_fixture.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/core/game_type_config.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/dealer.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_session.h"
#include "shell/game_config.h"

namespace {

using engine::StoredSettings;

// A dealer whose hand slots are empty: it counts hands without building them.
class FixedHandsDealer : public Dealer {
public:
  // Overridden to do nothing, so the base start-up is skipped and the slots come from SetCount
  // alone.
  void Start() override {}
  void SetCount(int count) { hands.assign(static_cast<size_t>(count), nullptr); }
};

// The order is lines, bet per line, hands, in the braces of every test below.
struct Choices {
  int lines, betPerLine, hands;
  bool operator==(const Choices&) const = default;
};

// A reel screen of Spin at Double Bonus with three hands, ten lines and a bonus bet of 2.
class LineBetManagerTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    ContestController::ResetForTests();
    AchievementManager::ResetForTests();
    engine::Log::SetConsoleEnabled(false);
    screen = &engine::CreateObject("Screen");
    screen->AddComponent<GameConfig>().game = Game::Spin;
    dealer = &screen->AddComponent<FixedHandsDealer>();
    dealer->SetCount(3);
    paytable = &screen->AddChild("Paytable").AddComponent<Paytable>();
    controller = &screen->AddComponent<PaytableController>();
    controller->gameConfigs = {GameTypeConfig{Paytable::DoubleBonus, {paytable}}};
    // The active type must be set before the first visit, because the stored keys are built from
    // it.
    controller->SetDefault();
    lines = LineBetManager::onLinesBetChanged.Subscribe([this](std::int32_t count) { announcedLines.push_back(count); });
    initialised = LineBetManager::onBetInitialised.Subscribe([this] { ++initialisations; });
  }
  void TearDown() override {
    // Both callbacks capture this fixture, so they are dropped before the scene is torn down.
    lines.Reset();
    initialised.Reset();
    engine::Engine::Reset();
    ContestController::ResetForTests();
    AchievementManager::ResetForTests();
    GameConfig::ResetInstance();
    PaytableController::ResetInstance();
    Dealer::ResetInstance();
    StateManager::ResetInstance();
    BetManager::ResetInstance();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }

  // A new visit of the screen: a fresh manager set up from the stored choices.
  LineBetManager& Visit() {
    // The previous manager is deactivated, not destroyed, before the next one is added.
    if (manager) manager->Object().SetActive(false);
    manager = &screen->AddChild("Bets").AddComponent<LineBetManager>();
    manager->MaxLines = 10;
    manager->maximumBonusBetPerHand = 2;
    manager->betMaxAutoDeals = false;
    // Called after the limits are set, since the stored choices are clamped to them and a stored
    // maximum is filled from them.
    manager->Initialise();
    return *manager;
  }

  // Uses the base bet per line, so a bonus bet does not show in the comparison.
  static Choices Current(const LineBetManager& bets) { return {bets.LinesBet(), bets.BaseBetPerLine(), bets.HandsBet()}; }
  static void Store(Choices choices) {
    // Cleared as well, because a set flag would make the manager ignore the three numbers.
    StoredSettings::SetInt("SpinDoubleBonus_isMaxBet", 0);
    StoredSettings::SetInt("SpinDoubleBonus_currentLines", choices.lines);
    StoredSettings::SetInt("SpinDoubleBonus_currentBetPerLine", choices.betPerLine);
    StoredSettings::SetInt("SpinDoubleBonus_handsBet", choices.hands);
  }
  static Choices Stored() {
    // The fallback of -1 marks a key that was not written, as no saved choice is negative.
    return {StoredSettings::GetInt("SpinDoubleBonus_currentLines", -1),
            StoredSettings::GetInt("SpinDoubleBonus_currentBetPerLine", -1),
            StoredSettings::GetInt("SpinDoubleBonus_handsBet", -1)};
  }
  static int StoredIsMaxBet() { return StoredSettings::GetInt("SpinDoubleBonus_isMaxBet", -1); }

  engine::SceneObject* screen = nullptr;
  FixedHandsDealer* dealer = nullptr;
  Paytable* paytable = nullptr;
  PaytableController* controller = nullptr;
  LineBetManager* manager = nullptr;
  engine::Subscription lines, initialised;
  std::vector<std::int32_t> announcedLines;
  int initialisations = 0;
};

TEST_F(LineBetManagerTest, AFirstVisitPlaysOneLineAtOneAndStoresAllFourKeysUnderTheGameAndGameType) {
  LineBetManager& bets = Visit();
  EXPECT_EQ(LineBetManager::_instance(), &bets);
  EXPECT_EQ(Current(bets), (Choices{1, 1, 1}));
  EXPECT_EQ(Stored(), (Choices{1, 1, 1}));
  EXPECT_EQ(StoredIsMaxBet(), 0);
  EXPECT_EQ(initialisations, 1);
  EXPECT_EQ(announcedLines.back(), 1);
  EXPECT_EQ(bets.GetTotalBet(), 1);
  // The maximum is 210 here even though only one line at one is being played.
  EXPECT_EQ(bets.GetMaximumTotalBet(), 10 * (5 + 2) * 3);
}

TEST_F(LineBetManagerTest, BetMaxStoresOnlyTheFlagAndTheNextVisitRestoresTheWholeMaximum) {
  AchievementManager::SetEnabled(true);
  AchievementManager::Configure(AchievementManager::Achievement::BigBet, 1);
  // One step makes the stored choices 2, 1, 1, which differ from both a first visit's 1, 1, 1 and
  // the maximum's 10, 5, 3. The later check can then tell that bet max overwrote nothing.
  Visit().IncrementLines();
  manager->BetMax();
  EXPECT_TRUE(manager->IsBetMax());
  EXPECT_EQ(StoredIsMaxBet(), 1);
  EXPECT_EQ(Stored(), (Choices{2, 1, 1})) << "bet max leaves the stored choices as they were";
  EXPECT_TRUE(AchievementManager::IsUnlocked(AchievementManager::Achievement::BigBet));

  LineBetManager& again = Visit();
  EXPECT_TRUE(again.IsBetMax());
  EXPECT_EQ(Current(again), (Choices{10, 5, 3}));
  // The bonus bets have no key of their own; they come back because the flag leads through
  // SetMaxBet.
  EXPECT_EQ(again.BonusBets, (std::vector<std::int32_t>{2, 2, 2}));
  EXPECT_EQ(again.GetTotalBet(), again.GetMaximumTotalBet());
}

TEST_F(LineBetManagerTest, EachChoiceWrapsToOnePastItsMaximumAndIsStored) {
  LineBetManager& bets = Visit();
  bets.maximumBonusBetPerHand = 0;
  // A first visit starts at 1, so nine presses reach ten lines and the tenth wraps.
  for (int press = 0; press < 9; ++press) bets.IncrementLines();
  EXPECT_EQ(bets.LinesBet(), 10);
  bets.IncrementLines();
  EXPECT_EQ(bets.LinesBet(), 1) << "past MaxLines";
  EXPECT_EQ(announcedLines.back(), 1);

  std::vector<int> perLine;
  for (int press = 0; press < 5; ++press) {
    bets.IncrementBetPerLine();
    perLine.push_back(bets.BetPerLine());
  }
  EXPECT_EQ(perLine, (std::vector<int>{2, 3, 4, 5, 1})) << "without a bonus bet the bet per line simply wraps";

  // From one hand, two presses reach the dealer's three and the next one wraps.
  bets.IncrementHandsBet();
  bets.IncrementHandsBet();
  EXPECT_EQ(bets.HandsBet(), 3);
  bets.IncrementHandsBet();
  EXPECT_EQ(bets.HandsBet(), 1) << "past the dealer's hands";
  bets.IncrementLines();
  // Each save writes all three numbers: lines have just moved to 2, while the bet and the hands
  // had wrapped to 1.
  EXPECT_EQ(Stored(), (Choices{2, 1, 1}));
}

TEST_F(LineBetManagerTest, AtFullLinesThePressAfterTheTopBetPerLineAddsTheBonusAndTheNextStartsAgain) {
  LineBetManager& bets = Visit();
  // Nine line steps and four bet steps lead to ten lines at 5 without a bonus, the state in which
  // the next press adds it.
  for (int press = 0; press < 9; ++press) bets.IncrementLines();
  for (int press = 0; press < 4; ++press) bets.IncrementBetPerLine();
  ASSERT_EQ(bets.BetPerLine(), 5);
  bets.IncrementBetPerLine();
  EXPECT_EQ(bets.BaseBetPerLine(), 5);
  EXPECT_EQ(bets.BetPerLine(), 5 + 2);
  EXPECT_EQ(bets.BonusBets, (std::vector<std::int32_t>{2, 2, 2}));
  bets.IncrementBetPerLine();
  EXPECT_EQ(bets.BetPerLine(), 1);
  EXPECT_EQ(bets.BonusBets, (std::vector<std::int32_t>{0, 0, 0}));
}

TEST_F(LineBetManagerTest, OnlyPlayedHandsAreBetEachOnEveryLine) {
  LineBetManager& bets = Visit();
  bets.IncrementLines();
  bets.IncrementLines();
  bets.IncrementBetPerLine();
  bets.IncrementHandsBet();
  // The bet is now three lines at 2 on two hands, 6 for each and 12 in all; the third hand and a
  // negative index cost nothing.
  EXPECT_EQ(bets.GetActiveHands(), 2);
  EXPECT_EQ(bets.GetBetForHand(0), 3 * 2);
  EXPECT_EQ(bets.GetBetForHand(1), 3 * 2);
  EXPECT_EQ(bets.GetBetForHand(2), 0);
  EXPECT_EQ(bets.GetBetForHand(-1), 0);
  EXPECT_EQ(bets.GetTotalBet(), 12);

  // The bonus button puts the bet per line at its top and toggles the hand's bonus, unstored.
  EXPECT_TRUE(bets.IncrementBonusBet(0, 1));
  EXPECT_EQ(bets.BaseBetPerLine(), 5);
  EXPECT_EQ(bets.GetBetForHand(0), 3 * (5 + 1));
  // Still the 2 from the ordinary step: the bonus button raised the bet to 5 in the manager only.
  EXPECT_EQ(Stored().betPerLine, 2);
  bets.IncrementBonusBet(0, 1);
  EXPECT_EQ(bets.GetBonusBetForHand(0), 2);
  bets.IncrementBonusBet(0, 1);
  EXPECT_EQ(bets.GetBonusBetForHand(0), 1) << "from the maximum it steps down";
  // Index 7 lies beyond the three hands, so the press is refused.
  EXPECT_FALSE(bets.IncrementBonusBet(7, 1));
}

TEST_F(LineBetManagerTest, StoredChoicesOutsideWhatTheScreenHasAreClampedWhenRead) {
  struct Case {
    Choices stored, used;
  };
  // The rows cover all choices too low, all one too high, a single negative among valid ones, and
  // a valid set that must pass unchanged.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {1, 1, 1}},
      {{11, 6, 4}, {10, 5, 3}},
      {{-3, 2, 2}, {1, 2, 2}},
      {{4, 3, 2}, {4, 3, 2}},
  };
  for (const Case& c : cases) {
    // The stored line count differs in every row, so it is enough to identify a failing one.
    SCOPED_TRACE(c.stored.lines);
    Store(c.stored);
    LineBetManager& bets = Visit();
    EXPECT_EQ(Current(bets), c.used);
    // Even the row of zeros has to cost something, one line at one on one hand.
    EXPECT_GE(bets.GetTotalBet(), 1);
  }
}

TEST_F(LineBetManagerTest, AContestBetsTheMaximumAndLeavesTheStoredChoicesAlone) {
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(10));
  LineBetManager& first = Visit();
  EXPECT_TRUE(first.IsBetMax());
  // The visit ends in SaveBets, which returns in a contest before it writes a key.
  EXPECT_FALSE(StoredSettings::HasKey("SpinDoubleBonus_currentBetPerLine"));
  EXPECT_FALSE(StoredSettings::HasKey("SpinDoubleBonus_isMaxBet"));

  Store({2, 3, 1});
  LineBetManager& stored = Visit();
  EXPECT_TRUE(stored.IsBetMax());
  // Wraps the running bet from ten lines to 1, a change that would reach the store outside a
  // contest.
  stored.IncrementLines();
  EXPECT_EQ(Stored(), (Choices{2, 3, 1}));
  EXPECT_EQ(StoredIsMaxBet(), 0);

  // Ends the contest, so the next visit takes the branch that reads the stored 2, 3, 1.
  ContestController::ResetForTests();
  EXPECT_EQ(Current(Visit()), (Choices{2, 3, 1})) << "after the contest the player's own choices return";
}

TEST_F(LineBetManagerTest, ChoicesAreKeptPerGameType) {
  Visit().IncrementLines();
  auto& other = screen->AddChild("Other").AddComponent<Paytable>();
  controller->gameConfigs.push_back(GameTypeConfig{Paytable::JacksBetter, {&other}});
  // Makes the second type active, so the next visit builds its keys from that type and finds none
  // stored.
  controller->LoadGameType(Paytable::JacksBetter);
  EXPECT_EQ(Current(Visit()), (Choices{1, 1, 1}));
  EXPECT_EQ(StoredSettings::GetInt("SpinJacksBetter_currentLines", -1), 1);
  // The two lines chosen under the first type remain after the other type has saved its own.
  EXPECT_EQ(StoredSettings::GetInt("SpinDoubleBonus_currentLines", -1), 2);
}

}  // namespace
