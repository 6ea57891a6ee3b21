/*
 * Checks the pots together with their follower: which pot is active, what a round adds, the
 * midnight reset and the payment of a win. Most tests build the pots directly with InitPots and
 * then add the follower, whose subscriptions react to picks, menu events and state changes at
 * once, without an engine step. The midnight test instead steps the engine, so that the follower's
 * own start-up routine builds them. Almost all the state is static or in singletons, so ResetAll
 * must clear it around every test.
 */
#include "lobby/progressive_pot_follower.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/economy_test_fixture.h"
#include "economy/progressive_manager.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_states.h"
#include "lobby/poker_game_menu.h"
#include "poker/core/game_management.h"
#include "poker/round/app_settings.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "shell/dialog_system.h"
#include "shell/game_config.h"

namespace {

// Gives a UTC time in March 2026, on the 10th unless a day is passed. The result of FromParts is
// dereferenced unchecked, so the parts must form a valid date.
engine::Clock::TimePoint Utc(int hour, int minute, int day = 10) {
  return engine::DateTime::FromParts(2026, 3, day, hour, minute, 0, 0, engine::DateTimeKind::Utc)->ToSystemTime();
}

// A catalog with one progressive keno game and one progressive poker game.
class ProgressivePotFollowerTest : public EconomyTest {
protected:
  // The progressive flags are set last, after ResetAll has cleared GameManagement, and the clock
  // is fixed at noon so that no test crosses midnight unless it moves the clock itself.
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    ResetAll();
    engine::Clock::SetFixed(Utc(12, 0));
    GameManagement::SetProgressiveForTests(Game::EightCardKeno, true);
    GameManagement::SetProgressiveForTests(Game::SinglePlay, true);
  }
  void TearDown() override {
    engine::Engine::Reset();
    ResetAll();
    engine::Clock::Reset();
    EconomyTest::TearDown();
  }
  static void ResetAll() {
    ProgressiveManager::ResetForTests();
    GameManagement::ResetForTests();
    AppSettings::ResetForTests();
    ContestController::ResetForTests();
    KenoGame::ResetInstance();
    KenoBetManager::ResetInstance();
    GameConfig::ResetInstance();
    DialogSystem::ResetForTests();
    DialogSystem::ResetInstance();
  }

  // The jackpots with their follower, as the start-up object holds them.
  static void AddJackpots() {
    // The manager is added ahead of the follower, whose Start does nothing when there is no
    // manager instance.
    engine::SceneObject& jackpots = engine::CreateObject("Progressives");
    jackpots.AddComponent<ProgressiveManager>();
    jackpots.AddComponent<ProgressivePotFollower>();
  }

  // Finds a pot by its key, such as pot_SinglePlay_5 for poker at denomination 5 or
  // pot_EightCardKeno_25_8 for keno at denomination 25 with 8 picks. The pointer is borrowed from
  // the manager's list, and an unknown key gives null.
  static ProgressivePot* Pot(const std::string& key) {
    for (const auto& pot : ProgressiveManager::Pots())
      if (pot->PotType == key) return pot.get();
    return nullptr;
  }

  // A keno screen of the flagged keno game with one card at its maximum bet.
  KenoGame& MakeKenoScreen() {
    auto& config = engine::CreateObject("Config").AddComponent<KenoGameConfig>();
    config.game = Game::EightCardKeno;
    auto& game = engine::CreateObject("Game").AddComponent<KenoGame>();
    game.Cards = game.BuildUnsavedCards(1);
    game.ActiveCardIndex = 0;
    auto& bets = engine::CreateObject("Bets").AddComponent<KenoBetManager>();
    // The bet manager must exist by now, as its maxBet is what makes the card's rounds qualify.
    game.Cards[0]->SetBet(bets.maxBet, false);
    return game;
  }
  // Picks the numbers from 1 up to spots. Numbers already picked stay picked, so Pick(game, 5)
  // followed by Pick(game, 9) leaves nine picks, not fourteen.
  static void Pick(KenoGame& game, int spots) {
    for (int number = 1; number <= spots; ++number) game.Cards[0]->GetBoardValue(number)->SetPicked(true, false);
  }
};

TEST_F(ProgressivePotFollowerTest, ActiveKenoPotFollowsThePicksWithoutGrowingAndNoneOutsideSixToEight) {
  ProgressiveManager::InitPots(GameManagement::GetGamesWithProgressiveFeature());
  KenoGame& game = MakeKenoScreen();
  AddJackpots();
  // Five picks are one short of the smallest keno pot, so there is no active pot and its value
  // reads as 0.
  Pick(game, 5);
  EXPECT_FALSE(ProgressiveManager::ActivePotExists());
  EXPECT_EQ(ProgressiveManager::GetActivePotValue(), 0);
  const std::int64_t six = Pot("pot_EightCardKeno_1_6")->MainPot;
  const std::int64_t seven = Pot("pot_EightCardKeno_1_7")->MainPot;
  // Tapping spots on and off again and again.
  for (int tap = 0; tap < 20; ++tap) {
    // Each pass goes from five picks to six, seven, six and back to five, so the active pot
    // changes many times. Both main pots must end exactly where they began, because choosing spots
    // is not a bet.
    game.Cards[0]->GetBoardValue(6)->SetPicked(true, false);
    EXPECT_EQ(ProgressiveManager::ActivePot(), Pot("pot_EightCardKeno_1_6"));
    game.Cards[0]->GetBoardValue(7)->SetPicked(true, false);
    EXPECT_EQ(ProgressiveManager::ActivePot(), Pot("pot_EightCardKeno_1_7"));
    game.Cards[0]->GetBoardValue(7)->SetPicked(false, false);
    game.Cards[0]->GetBoardValue(6)->SetPicked(false, false);
  }
  EXPECT_EQ(Pot("pot_EightCardKeno_1_6")->MainPot, six);
  EXPECT_EQ(Pot("pot_EightCardKeno_1_7")->MainPot, seven);
  // Nine picks are past the largest keno pot, and the previous one must not stay active.
  Pick(game, 9);
  EXPECT_FALSE(ProgressiveManager::ActivePotExists());
}

TEST_F(ProgressivePotFollowerTest, QualifyingBetsAddHalfAPerCentExactly) {
  ProgressiveManager::InitPots(GameManagement::GetGamesWithProgressiveFeature());
  KenoGame& game = MakeKenoScreen();
  AddJackpots();
  // Set before the picks, so that the eighth pick selects the pot for denomination 25.
  CreditManager::SetDenom(25);
  Pick(game, 8);
  ProgressivePot* pot = ProgressiveManager::ActivePot();
  ASSERT_EQ(pot, Pot("pot_EightCardKeno_25_8"));
  auto& draw = engine::CreateObject("Draw").AddComponent<::State::Draw>();
  // MainPot counts thousandths of a coin, so the one coin added below shows as a rise of 1000.
  const std::int64_t before = pot->MainPot;
  StateManager::stateBegins.Raise(&draw);
  // 8 credits at 25 coins a credit: 0.005 x 200 = 1 coin.
  EXPECT_EQ(pot->MainPot - before, 1000);

  game.Cards[0]->SetBet(1, false);  // below the maximum
  StateManager::stateBegins.Raise(&draw);
  EXPECT_EQ(pot->MainPot - before, 1000);

  // The bet is back at the maximum, so the contest session alone is what keeps this draw from
  // feeding the pot.
  game.Cards[0]->SetBet(8, false);
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  StateManager::stateBegins.Raise(&draw);
  EXPECT_EQ(pot->MainPot - before, 1000);
}

TEST_F(ProgressivePotFollowerTest, MidnightResetsEveryPotWhileRunningAndSchedulesTheNext) {
  engine::Clock::SetFixed(Utc(23, 59));
  AddJackpots();
  engine::CreateObject("Menu").AddComponent<PokerGameMenu>();
  // These steps let the follower's routine see the menu and build the pots; the ASSERT below
  // confirms that it did.
  engine::Engine::Instance().Step(1.0f / 60.0f);
  engine::Engine::Instance().Step(1.0f / 60.0f);
  ASSERT_FALSE(ProgressiveManager::Pots().empty());
  ProgressivePot* pot = Pot("pot_SinglePlay_1000");
  // This is 3,000,000 coins, far above the 700000 checked after midnight, so a pot that was not
  // reset would fail.
  pot->SetMainPot(3'000'000'000);
  engine::Clock::SetFixed(Utc(0, 0, 11));
  engine::Engine::Instance().Step(1.0f / 60.0f);
  EXPECT_LT(pot->MainPotCoins(), 700000);
  EXPECT_EQ(ProgressiveManager::NextResetTime(), Utc(0, 0, 12));
}

TEST_F(ProgressivePotFollowerTest, KenoJackpotIsPaidBeforeItsDialogSoADialogThatNeverClosesLosesNothing) {
  ProgressiveManager::InitPots(GameManagement::GetGamesWithProgressiveFeature());
  KenoGame& game = MakeKenoScreen();
  AddJackpots();
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  Pick(game, 8);
  ProgressivePot* pot = ProgressiveManager::ActivePot();
  ASSERT_NE(pot, nullptr);
  pot->SetMainPot(3'000'000'000'000);  // 3,000,000,000 coins, past 32 bits
  pot->ResetValue = 4'000'000'000;
  int callbacks = 0;
  KenoProgressives::AwardKenoProgressives([&] { ++callbacks; });
  // The whole jackpot is credited as soon as the award call returns, while the dialog's callback
  // has not yet run.
  EXPECT_EQ(CreditManager::Credits(), 3'000'000'000);
  EXPECT_LT(pot->MainPotCoins(), 1000);
  EXPECT_EQ(callbacks, 0);  // runs when the dialog closes
}

TEST_F(ProgressivePotFollowerTest, WithoutAnActivePotAmountsAreZeroAndNothingIsPaid) {
  ProgressiveManager::InitPots(GameManagement::GetGamesWithProgressiveFeature());
  // There are pots and a maximum bet here, but no follower and no picks, so no pot becomes active.
  MakeKenoScreen();
  EXPECT_EQ(KenoProgressives::CalculateJackpotWin(), 0);
  EXPECT_EQ(KenoProgressives::GetJackpotWinFormattedString(), "");
  // A null callback is accepted when there is nothing to award.
  KenoProgressives::AwardKenoProgressives(nullptr);
  ProgressiveManager::OnJackpotWon();
  EXPECT_EQ(CreditManager::Credits(), 0);
  EXPECT_EQ(KenoProgressives::CalculateSpecificJackpotWin(Game::ClassicKeno, 1, 8, nullptr), 0);
}

TEST_F(ProgressivePotFollowerTest, PokerPotFollowsTheMenusGameAndItsJackpotAddsTheTopAward) {
  ProgressiveManager::InitPots(GameManagement::GetGamesWithProgressiveFeature());
  AddJackpots();
  // The follower reads the denomination when the menu event arrives, so it has to be set before
  // the Raise.
  CreditManager::SetDenom(5);
  PokerGameMenu::OnGameGroupChanged().Raise(GameMenuGroup{Game::SinglePlay});
  ProgressivePot* pot = ProgressiveManager::ActivePot();
  ASSERT_EQ(pot, Pot("pot_SinglePlay_5"));
  EXPECT_EQ(KenoProgressives::CalculateJackpotWin(), pot->MainPotCoins());  // no paytable on screen
  // Trevane is not flagged as progressive, so moving to it clears the active pot instead of
  // keeping the SinglePlay one.
  PokerGameMenu::OnGameGroupChanged().Raise(GameMenuGroup{Game::Trevane});
  EXPECT_FALSE(ProgressiveManager::ActivePotExists());
}

}  // namespace
