/*
 * Plays whole keno rounds on simulated frames and checks credits, experience, stored statistics
 * and dialogs against worked-out amounts. The screen tests load a scene, mark spots and bet
 * through its controls, start a round, then step until the state machine reaches the state under
 * test. Balances are counted from the 1000 credits the round tests open with, and several results
 * hold only for the seeded draw, so extra random use before a round can change them. The jackpot
 * and statistics tests load no scene and call the payout code directly on the few objects they
 * need.
 */
#include "scenes/keno_screen.h"

#include <gtest/gtest.h>

#include "economy/out_of_coins_dialog.h"
#include "economy/progressive_manager.h"
#include "economy/xp_manager.h"
#include "engine/random.h"
#include "engine/stored_settings.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_game_info.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/engine/multi_ombrisk_game_interface.h"
#include "keno/engine/zeva_zavat_button.h"
#include "lobby/level_up_dialog.h"
#include "scenes/keno_scene_test_fixture.h"
#include "scenes/register_all.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/web/federated_user_system.h"
#include "startup/shell_hooks.h"

namespace {

// The single-card keno screen, loaded as the app loads it, played through its own controls.
class KenoScreenTest : public KenoSceneTest {
protected:
  // The order matters: the singletons can be fetched only once the scene is loaded, and the start
  // button only through the panel. A failed assertion here keeps the test body from running, so
  // tests use the three pointers without checking them.
  void SetUp() override {
    KenoSceneTest::SetUp();
    ShellHooks::Install();
    LoadScene(scenes::kClassicKenoScene);
    game = KenoGame::Instance();
    panel = KenoGameInterface::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(panel, nullptr);
    start = panel->startButton;
  }

  static void SetLevel(int level, int xp) {
    FederatedUserSystem::GetUser().level = level;
    FederatedUserSystem::GetUser().xp = xp;
  }
  // Numbers run from 1 to 80 but the cells are indexed from 0, so Mark(10) presses cell 9. It goes
  // through the cell's own handler, so a press can be refused just as a player's is.
  void Mark(int number) { KenoCardDisplayController::Instance()->boardValues[static_cast<std::size_t>(number - 1)]->OnButtonPressed(); }
  void BetOne() { KenoBetManager::Instance()->IncreaseBet(1); }
  // Sends down, up and click in the order a touch gives them, with frames run in between, so the
  // button can tell a press from a hold: 0.5 seconds plays one round, 1.1 seconds turns autoplay
  // on.
  void Hold(double seconds) {
    engine::PointerEventData data;
    start->OnPointerDown(data);
    StepSeconds(seconds);
    start->OnPointerUp(data);
    start->OnPointerClick(data);
  }
  // Runs frames until the round is back in Pick (at most a minute).
  void UntilPick() {
    // Gives up silently after 3600 frames; a test that depends on being back in Pick has to assert
    // it.
    for (int i = 0; i < 3600 && !InPick(); ++i) Step();
  }

  // Borrowed from the loaded scene, so they are valid only while that scene stays loaded.
  KenoGame* game = nullptr;
  KenoGameInterface* panel = nullptr;
  ZevaZavatButton* start = nullptr;
};

TEST_F(KenoScreenTest, StartNeedsTheMinimumSpotsAndABet) {
  BetOne();
  Mark(10);
  // One spot is below the minimum of two even with a bet; marking 11 as well makes the button
  // usable.
  EXPECT_FALSE(start->interactable);
  start->Click();
  Step();
  EXPECT_TRUE(InPick());
  EXPECT_EQ(CreditManager::Credits(), 1000);
  Mark(11);
  EXPECT_TRUE(start->interactable);
  // Without a bet the round refuses to start, quietly.
  game->Cards[0]->SetBet(0, false);
  // Goes past the button to the state machine, so the refusal tested is the round's own and not
  // the button's.
  StateManager::_instance()->BeginNextState();
  Step();
  EXPECT_TRUE(InPick());
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());
  game->Cards[0]->SetBet(1, false);
  start->Click();
  Step();
  EXPECT_FALSE(InPick());
  // The bet is taken as the round starts, not when it ends: 1000 - 1 = 999 one frame after the
  // click.
  EXPECT_EQ(CreditManager::Credits(), 999);
}

TEST_F(KenoScreenTest, AStartPressedDuringAQuickPickPlaysTheRoundOnceThePickEnds) {
  const KenoCardDisplayController& board = *KenoCardDisplayController::Instance();
  auto untilPicked = [&] {
    // At most 600 frames, ten seconds, so a pick that never ends fails the checks after it instead
    // of hanging the test.
    for (int i = 0; i < 600 && board.IsQuickPicking; ++i) Step();
  };
  BetOne();
  // A press refused before the pick is not kept for it.
  start->Click();
  panel->QuickPickPressed();
  untilPicked();
  Step();
  // The earlier click came with a bet but no spots. Had it been remembered, the finished pick
  // would start a round here.
  EXPECT_TRUE(InPick());
  EXPECT_TRUE(start->interactable);

  panel->QuickPickPressed();
  Step();
  ASSERT_TRUE(board.IsQuickPicking);
  // The button is unusable while the pick runs, yet a click on it now is kept until the pick ends.
  ASSERT_FALSE(start->interactable);
  start->Click();
  StepSeconds(0.5);
  EXPECT_TRUE(board.IsQuickPicking);
  EXPECT_TRUE(InPick()) << "the round waits for the card";
  untilPicked();
  Step();
  EXPECT_FALSE(InPick());
  // Just one bet is gone, so the press kept during the pick started one round and no more.
  EXPECT_EQ(CreditManager::Credits(), 999);
  UntilPick();

  // Without a bet the pick leaves start unusable, and the press goes.
  game->Cards[0]->SetBet(0, false);
  panel->QuickPickPressed();
  Step();
  start->Click();
  untilPicked();
  StepSeconds(1);
  EXPECT_TRUE(InPick());
  // The balance is still 999 because no second bet was taken and also because the round before won
  // nothing in the seeded draw.
  EXPECT_EQ(CreditManager::Credits(), 999);
}

TEST_F(KenoScreenTest, StartLooksUsableExactlyWhenItIs) {
  const auto* image = start->Object().GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  // Checked over several seconds, so the once-a-second refresh is seen too.
  auto expectLook = [&](bool usable, const char* when) {
    for (int second = 0; second < 3; ++second) {
      EXPECT_EQ(start->interactable, usable) << when;
      // The sprite is compared as well as the flag, since the two could drift apart: a refresh
      // might redraw a locked button as usable.
      EXPECT_EQ(image->sprite->name, usable ? "keno_start" : "keno_start_disabled") << when << ", second " << second;
      StepSeconds(1);
    }
  };
  expectLook(false, "no spots");
  BetOne();
  Mark(10);
  Mark(11);
  expectLook(true, "two spots and a bet");
  start->Click();
  Step();
  ASSERT_FALSE(InPick());
  EXPECT_FALSE(start->interactable);
  EXPECT_EQ(image->sprite->name, "keno_start_disabled") << "the board is locked for the draw";
  UntilPick();
  ASSERT_TRUE(InPick());
  // Spots and bet outlast the round, so the button comes back without a new mark or bet.
  expectLook(true, "the next game, same spots");
}

TEST_F(KenoScreenTest, AnUncoveredBetOpensTheOutOfCoinsDialogTakesNothingAndStopsAutoplay) {
  // Registered before the start attempt, so the dialog has a template to be built from when the
  // bet is refused.
  DialogSystem::RegisterDefaultTemplate<OutOfCoinsDialog>();
  GiveCoins(7);
  Mark(1);
  Mark(2);
  // The maximum bet costs more than the 7 coins given, which is what makes the start fail.
  KenoBetManager::Instance()->BetMax();
  start->SetAutoplaying(true);
  Step(10);
  EXPECT_TRUE(InPick());
  EXPECT_EQ(CreditManager::Credits(), 7);
  // Autoplay is held in two places, the button's flag and the panel's static one, and both must
  // drop or one would disagree with the other.
  EXPECT_FALSE(start->isAutoplaying);
  EXPECT_FALSE(KenoGameInterface::AutoPlayEnabled);
  ASSERT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
  EXPECT_NE(dynamic_cast<OutOfCoinsDialog*>(DialogSystem::ActiveDialogs().front()), nullptr);
}

TEST_F(KenoScreenTest, AHoldStartsAutoplayAndAStopInItsPauseStartsNoFurtherRound) {
  BetOne();
  Mark(1);
  Mark(2);
  Hold(0.5);
  EXPECT_FALSE(KenoGameInterface::AutoPlayEnabled) << "a short hold is a click";
  UntilPick();
  // 1000 less the bet of 1, plus whatever the round won, so the check does not depend on the draw.
  ASSERT_EQ(CreditManager::Credits(), 999 + game->TotalWinnings());
  const std::int64_t afterFirst = CreditManager::Credits();
  StepSeconds(0.1);
  Hold(1.1);
  ASSERT_TRUE(KenoGameInterface::AutoPlayEnabled);
  // The round begins while the button is still held, not at the release.
  EXPECT_FALSE(InPick());
  UntilPick();
  const std::int64_t afterSecond = CreditManager::Credits();
  EXPECT_EQ(afterSecond, afterFirst - 1 + game->TotalWinnings());
  // The next round waits a second in Pick; a stop now leaves it there.
  StepSeconds(0.5);
  ASSERT_TRUE(InPick());
  start->SetAutoplaying(false);
  // Three seconds outlast the one-second pause, so a round still pending would have begun and
  // changed the balance.
  StepSeconds(3.0);
  EXPECT_TRUE(InPick());
  EXPECT_EQ(CreditManager::Credits(), afterSecond);
}

TEST_F(KenoScreenTest, ALevelUpStopsAutoplayShowsItsPaidCoinsAndTheNextStartPlays) {
  DialogSystem::RegisterDefaultTemplate<LevelUpDialog>();
  // A one-credit game grants 1 point, as the lost-game test checks; starting from 1 point that is
  // enough for level 2.
  SetLevel(1, 1);
  BetOne();
  Mark(1);
  Mark(2);
  // Held, and released over the stop overlay that autoplay puts over the screen: the button
  // never gets the click that ends the hold.
  engine::PointerEventData data;
  start->OnPointerDown(data);
  StepSeconds(1.1);
  start->OnPointerUp(data);
  ASSERT_TRUE(KenoGameInterface::AutoPlayEnabled);
  // Stops on the first frame seen in Rollup, so the checks below show what is already stored
  // before the round returns to Pick.
  for (int i = 0; i < 3600 && !dynamic_cast<State::Rollup*>(Current()); ++i) Step();
  // The level and its 50 coins are stored as the game's experience is added.
  EXPECT_EQ(XPManager::UserLevel(), 2);
  // 1000 - 1 for the bet + 50 for the level = 1049, before any winnings.
  EXPECT_EQ(CreditManager::Credits(), 1049 + game->TotalWinnings());
  EXPECT_FALSE(KenoGameInterface::AutoPlayEnabled);
  UntilPick();
  StepSeconds(3.0);
  EXPECT_TRUE(InPick()) << "no further game starts";
  ASSERT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
  auto* dialog = dynamic_cast<LevelUpDialog*>(DialogSystem::ActiveDialogs().front());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->rewardAmount, 50);
  // The 50 coins are already in the balance, so closing the dialog must not add them again.
  const std::int64_t beforeClose = CreditManager::Credits();
  dialog->Close();
  StepSeconds(1.0);
  EXPECT_EQ(CreditManager::Credits(), beforeClose);
  // The next press plays.
  start->OnPointerDown(data);
  start->OnPointerUp(data);
  start->OnPointerClick(data);
  Step();
  EXPECT_FALSE(InPick());
  // One bet is gone, so this press counted as a click although the earlier hold never received the
  // click that ends it.
  EXPECT_EQ(CreditManager::Credits(), beforeClose - 1);
}

TEST_F(KenoScreenTest, ALostGameStillCountsAndGrantsExperienceThenPickComesBack) {
  // Installed before the round, so the event logged at its end is recorded.
  Analytics() = Tolvane::RecordingVelkrinAdapter::Install();
  BetOne();
  Mark(79);
  Mark(80);
  const int xpBefore = XPManager::UserXP();
  start->Click();
  for (int i = 0; i < 3600 && !dynamic_cast<State::Rollup*>(Current()); ++i) Step();
  ASSERT_EQ(game->TotalWinnings(), 0) << "seed 7 draws no pair of 79 and 80";
  // With no win to count up, two frames are enough to leave Rollup.
  Step(2);
  EXPECT_TRUE(InPick());
  EXPECT_EQ(CreditManager::Credits(), 999);
  EXPECT_EQ(XPManager::UserXP(), xpBefore + 1);
  EXPECT_EQ(FederatedUserSystem::GetUser().handsPlayed, 1);
  EXPECT_EQ(FederatedUserSystem::GetUser().handsWon, 0);
  ASSERT_FALSE(Analytics()->events.empty());
  const auto& logged = Analytics()->events.back();
  EXPECT_EQ(logged.name, "LogKenoGame");
  EXPECT_EQ(logged.parameters.at("game"), "ClassicKeno");
  EXPECT_EQ(logged.parameters.at("totalGames"), "1");
}

TEST_F(KenoScreenTest, AWinIsPaidWhenTheRollupBeginsAndCountedUp) {
  BetOne();
  KenoBetManager::Instance()->IncreaseBet(1);
  KenoBetManager::Instance()->IncreaseBet(1);
  // Five spots chosen to fit the seeded draw: at a bet of 3 they win 39, which is 13 per credit.
  for (int n : {7, 22, 33, 43, 50}) Mark(n);
  start->Click();
  for (int i = 0; i < 3600 && !dynamic_cast<State::Rollup*>(Current()); ++i) Step();
  ASSERT_EQ(game->TotalWinnings(), 39);
  // The whole win is there as Rollup begins: 1000 - 3 + 39 = 1036. Leaving the count-up early
  // could not lose any of it.
  EXPECT_EQ(CreditManager::Credits(), 1036);
  EXPECT_EQ(FederatedUserSystem::GetUser().handsWon, 1);
  UntilPick();
  EXPECT_EQ(engine::StoredSettings::GetInt64(KenoGameInterface::HandsWonKey), 1);
  EXPECT_EQ(engine::StoredSettings::GetInt64(KenoGameInterface::BiggestWinKey), 39);
}

TEST_F(KenoScreenTest, SpotsChangeOnlyInThePickState) {
  BetOne();
  Mark(1);
  Mark(2);
  start->Click();
  Step();
  ASSERT_TRUE(dynamic_cast<State::Draw*>(Current()));
  Mark(20);
  Mark(1);
  EXPECT_EQ(game->Cards[0]->Picked(), 2);
  // If both presses had worked, one spot added and one removed would still leave two, so number 20
  // is checked by itself.
  EXPECT_FALSE(game->Cards[0]->GetBoardValue(20)->IsPicked);
  auto* cell = dynamic_cast<KenoBadgeBoardValue*>(KenoCardDisplayController::Instance()->boardValues[19]);
  EXPECT_FALSE(cell->pickBadge->ActiveSelf());
}

TEST(KenoRollup, ExperienceIsTheDenominationInHundredsTimesTheFirstCardsBet) {
  // Each case is denomination, bet, experience. 500 / 100 * 4 gives 20; 25 is under a hundred and
  // counts as one, giving 4; a bet of 0 earns nothing.
  const std::tuple<int, int, int> cases[] = {{500, 4, 20}, {100, 4, 4}, {25, 4, 4}, {10000, 1, 100}, {500, 0, 0}};
  for (auto [denom, bet, xp] : cases) EXPECT_EQ(State::Rollup::ExperienceFor(denom, bet), xp) << denom << " " << bet;
}

// The star screen's pays open the game info under the star panel's own class; the eight-card
// screen's see-pays the plain one.
// The board's numbers at a tablet's shape, where they take their larger size: each as drawn,
// centred in its label, is apart from every other.
TEST_F(KenoTest, TheBoardsNumbersStayApartAtATabletShape) {
  // Set before the scenes load, so the layout is built for the 3:4 shape from the start.
  engine::Screen::SetSize(1536, 2048);
  scenes::RegisterAll();
  for (const char* scene : {scenes::kClassicKenoScene, scenes::kEightCardKenoScene, scenes::kStarKenoScene}) {
    engine::SceneManager::Instance().Load(scene);
    Step(5);
    const auto* display = KenoCardDisplayController::Instance();
    ASSERT_NE(display, nullptr) << scene;
    std::vector<engine::Rectangle> drawn;
    for (const KenoBoardValue* value : display->boardValues) {
      engine::Text& label = *value->number;
      // The label is measured at the size best fit chose, not at its nominal font size. Best fit
      // is switched off only for the measuring and both settings are put back, so the screen
      // itself is unchanged.
      const int shownSize = label.BestFitSize();
      const bool bestFit = label.resizeTextForBestFit;
      const int fontSize = label.fontSize;
      label.resizeTextForBestFit = false;
      label.fontSize = shownSize;
      const float width = label.PreferredWidth(), height = label.PreferredHeight();
      label.resizeTextForBestFit = bestFit;
      label.fontSize = fontSize;
      const auto corners = label.Object().Rect()->WorldCorners();
      const float cx = (corners[0].x + corners[2].x) / 2, cy = (corners[0].y + corners[2].y) / 2;
      // Turns label units into world units. With a scale of 0.5 and a centre at 100, text 40 wide
      // covers 90 to 110.
      const float scale = (corners[2].x - corners[0].x) / label.Object().Rect()->Rect().width;
      drawn.push_back({cx - width * scale / 2, cy - height * scale / 2, width * scale, height * scale});
    }
    ASSERT_EQ(drawn.size(), 80u);
    EXPECT_GT(display->boardValues[0]->number->BestFitSize(), 26) << scene << ": the tablet's larger numbers";
    for (std::size_t a = 0; a < drawn.size(); ++a)
      for (std::size_t b = a + 1; b < drawn.size(); ++b) {
        // The nearer right edge minus the farther left edge: spans 10 to 30 and 25 to 45 give 5,
        // an overlap, while spans that only touch give 0. Two numbers collide only if both axes
        // are positive.
        const float across = std::min(drawn[a].XMax(), drawn[b].XMax()) - std::max(drawn[a].x, drawn[b].x);
        const float up = std::min(drawn[a].YMax(), drawn[b].YMax()) - std::max(drawn[a].y, drawn[b].y);
        EXPECT_FALSE(across > 0 && up > 0) << scene << ": " << a + 1 << " runs into " << b + 1;
      }
  }
}

TEST_F(KenoTest, OnlyTheStarScreensOpenTheStarGameInfo) {
  engine::Screen::SetSize(720, 1280);
  scenes::RegisterAll();
  struct Case {
    const char* scene;
    bool star;
    const char* title;
  };
  // The eight-card screen belongs to the star group here; of these three only the multi-card
  // screen opens the plain game info.
  for (const Case& c : {Case{scenes::kStarKenoScene, true, "Four Card Keno"},
                        Case{scenes::kEightCardKenoScene, true, "Eight Card Keno"},
                        Case{scenes::kMultiCardKenoScene, false, nullptr}}) {
    SCOPED_TRACE(c.scene);
    engine::SceneManager::Instance().Load(c.scene);
    Step(5);
    // Must stop the test on a mismatch, because the star branch below dereferences the instance.
    ASSERT_EQ(MultiOmbriskGameInterface::Instance() != nullptr, c.star);
    if (c.star)
      MultiOmbriskGameInterface::Instance()->PaysPressed();
    else
      DialogSystem::Push<KenoGameInfoDialog>();
    Step(30);
    engine::SceneObject* root = engine::SceneManager::Instance().FindObject("KenoGameInfoDialog");
    ASSERT_NE(root, nullptr);
    auto* dialog = root->GetComponent<KenoGameInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dynamic_cast<OmbriskGameInfo*>(dialog->gameInfo) != nullptr, c.star);
    if (c.title) {
      EXPECT_EQ(dialog->gameInfo->titleLabel->text, c.title);
    }
    dialog->Close();
    // Lets the closed dialog finish before the next scene loads, so the search by name cannot find
    // the old one.
    Step(60);
  }
}

// Adds nothing to KenoTest but a suite name.
class KenoJackpotTest : public KenoTest {};

// Paid and restarted before its dialog, so a dialog that never opens loses nothing.
TEST_F(KenoJackpotTest, TheJackpotIsPaidAtOnceAndOnlyFromAnActivePot) {
  GiveCoins(100);
  int callbacks = 0;
  KenoProgressives::AwardKenoProgressives([&] { ++callbacks; });
  EXPECT_EQ(CreditManager::Credits(), 100);
  // Without a pot nothing is paid, but what the caller does next still runs.
  EXPECT_EQ(callbacks, 1);
  ProgressiveManager::SetActivePot(2500.0);
  KenoProgressives::AwardKenoProgressives([&] { ++callbacks; });
  EXPECT_EQ(CreditManager::Credits(), 2600);
  // The pot has left 2500 by the time the award returns, so a second award could not pay the same
  // amount again.
  EXPECT_NE(ProgressiveManager::GetActivePotValue(), 2500);
  EXPECT_EQ(callbacks, 2);
}

TEST_F(KenoJackpotTest, ABigWinIsTwentyFiveTimesTheBetAndNoWinLeavesTheStatistics) {
  auto& game = engine::CreateObject("Game").AddComponent<KenoGame>();
  game.Cards = game.BuildUnsavedCards(1);
  // A bet of 4 puts the big-win limit at 4 * 25 = 100, so 99 falls just short and 100 reaches it.
  game.Cards[0]->SetBet(4, false);
  engine::CreateObject("Bets").AddComponent<KenoBetManager>();
  auto& panel = engine::CreateObject("Panel").AddComponent<KenoGameInterface>();
  panel.Rollup(0, 0.0f, nullptr);
  EXPECT_FALSE(engine::StoredSettings::HasKey(KenoGameInterface::HandsWonKey));
  panel.Rollup(99, 0.0f, nullptr);
  EXPECT_FALSE(panel.isBigWin);
  panel.Rollup(100, 0.0f, nullptr);
  EXPECT_TRUE(panel.isBigWin);
  // Two wins, 99 and 100; the roll-up of 0 was not counted.
  EXPECT_EQ(engine::StoredSettings::GetInt64(KenoGameInterface::HandsWonKey), 2);
}

TEST_F(KenoJackpotTest, TheBiggestWinIsKeptInSixtyFourBits) {
  auto& panel = engine::CreateObject("Panel").AddComponent<KenoGameInterface>();
  CreditManager::SetDenom(10000);
  panel.Rollup(300000, 0.0f, nullptr);
  // 300000 credits * 10000 = 3,000,000,000, beyond the 2,147,483,647 a signed 32-bit value can
  // hold.
  EXPECT_EQ(engine::StoredSettings::GetInt64(KenoGameInterface::BiggestWinKey), 3000000000LL);
}

}  // namespace
