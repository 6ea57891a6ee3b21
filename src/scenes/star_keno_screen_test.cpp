/*
 * Plays the four-card and eight-card keno screens through their own objects and checks pay tables,
 * the start button, prompts, summary rows, quick picks, erasing and click sounds. Each test opens
 * a scene by name, which refreshes the fixture's pointers to the game, bets, panel and board. It
 * then sets up cards either directly or through board presses, and steps the frames that routines
 * need. Writing to a card directly does not stand in for the board's own refresh, so tests call
 * the update they want to check. Parameterised tests run one script over several boards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio_device.h"
#include "engine/image.h"
#include "engine/text.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/multi_keno_game_interface.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/eight_card_keno_game_config.h"
#include "keno/games/eight_card_keno_quick_pick.h"
#include "keno/games/eight_card_logo_animator.h"
#include "keno/games/four_card_keno_paytable_board.h"
#include "keno/games/ombrisk_display_controller.h"
#include "poker/round/state_manager.h"
#include "scenes/gorrow_keno_screen.h"
#include "scenes/keno_scene_test_fixture.h"
#include "scenes/keno_screen.h"

namespace {

// A scene name that SetUp registers itself, to build the four-card screen with the summary-row pay
// table.
constexpr const char* kFourCardOverviewRows = "FourCardKenoOverviewRows";

// A four- or eight-card keno screen loaded as the app loads it, played through its own parts.
class StarKenoScreenTest : public KenoSceneTest {
protected:
  // Only registers and installs; no scene is loaded here, so a test must call Open before it uses
  // the pointers below.
  void SetUp() override {
    KenoSceneTest::SetUp();
    engine::SceneManager::Instance().RegisterBuilder(kFourCardOverviewRows, [](engine::Scene& scene) {
      scenes::BuildFourCardKenoScreen(scene, scenes::FourCardPaytable::OverviewRows);
    });
    engine::AudioDevice::Install(nullptr);
  }

  // The pointers come from the singletons of the scene just loaded, so they are read after
  // LoadScene and again on every Open. The cast also checks that the scene has a multi-card board.
  void Open(const char* scene) {
    LoadScene(scene);
    game = KenoGame::Instance();
    bets = KenoBetManager::Instance();
    panel = KenoGameInterface::Instance();
    board = dynamic_cast<MultiKenoCardDisplayController*>(KenoCardDisplayController::Instance());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(bets, nullptr);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(board, nullptr);
  }
  // The reference cast throws std::bad_cast on a board of another type, so call it only after
  // opening a scene with the star board.
  OmbriskDisplayController& Star() const { return dynamic_cast<OmbriskDisplayController&>(*board); }
  // Sets bets from the first card on; cards past the end of the list keep theirs, and the list
  // must not be longer than the game's cards. Callers follow with OnChangeBet or
  // SetStartButtonState to have the change taken up.
  void SetBets(const std::vector<int>& cardBets) {
    for (std::size_t i = 0; i < cardBets.size(); ++i) game->Cards[i]->SetBet(cardBets[i], false);
  }
  // Replaces the card's picks with the numbers 1 to spots, so 0 leaves it empty. Number n sits at
  // index n - 1. This writes to the card whether or not the board shows it, unlike Mark, which
  // presses a board cell.
  void MarkOn(int card, int spots) {
    game->Cards[static_cast<std::size_t>(card)]->ClearPicks();
    for (int n = 1; n <= spots; ++n) game->Cards[static_cast<std::size_t>(card)]->Values[n - 1]->SetPicked(true, true);
  }
  void Mark(int number) {
    board->boardValues[static_cast<std::size_t>(number - 1)]->OnButtonPressed();
    Step();
  }
  // Counts over the whole list of played clips, not since the last call. A test whose loading may
  // already have played the clip must compare with a count taken before.
  static long PlayedTimes(const std::string& clip) {
    const auto clips = engine::HeadlessAudioDevice::Installed()->PlayedClips();
    return std::count(clips.begin(), clips.end(), clip);
  }

  KenoGame* game = nullptr;
  KenoBetManager* bets = nullptr;
  KenoGameInterface* panel = nullptr;
  MultiKenoCardDisplayController* board = nullptr;
};

// The table depends on whether every card has a bet, while the rebuild follows every bet change
// and the sound only a switch to the full table.
TEST_F(StarKenoScreenTest, EveryBetChangeSetsTheEightCardTableAndRebuildsThePaysTheLogoSoundsOnce) {
  Open(scenes::kEightCardKenoScene);
  auto* config = KenoGameConfig::Instance();
  int rebuilds = 0;
  auto loaded = KenoGame::OnPaytableLoaded.Subscribe([&](const KenoPaytable* table) {
    ++rebuilds;
    EXPECT_EQ(table, config->GetPaytable());
  });
  auto* logo = engine::SceneManager::Instance().FindObject("EightCardLogo")->GetComponent<EightCardLogoAnimator>();
  // Seven presses leave one of the eight cards without a bet, so the table stays at KenoTable31.
  // The eighth press fills the gap and switches to KenoTable33.
  for (int press = 0; press < 7; ++press) bets->IncreaseBet(1);
  EXPECT_EQ(config->paytable, KenoPaytable::Key::KenoTable31);
  EXPECT_FALSE(logo->bonusLogoActive);
  const int before = rebuilds;
  bets->IncreaseBet(1);
  EXPECT_EQ(config->paytable, KenoPaytable::Key::KenoTable33) << "card H's bet: every card is played";
  EXPECT_GT(rebuilds, before);
  EXPECT_TRUE(logo->bonusLogoActive);
  EXPECT_EQ(PlayedTimes("keno_paytable_change"), 1);

  const int allBet = rebuilds;
  bets->IncreaseBet(1);
  EXPECT_EQ(config->paytable, KenoPaytable::Key::KenoTable33);
  EXPECT_GT(rebuilds, allBet) << "the pays are rebuilt when the table stays";
  EXPECT_EQ(PlayedTimes("keno_paytable_change"), 1) << "no second sound while it stays";

  // Taking the bet off the sixth card shows that a gap anywhere ends the bonus, not just a missing
  // last card. OnChangeBet makes the game choose the table again.
  game->Cards[5]->SetBet(0, false);
  bets->OnChangeBet();
  EXPECT_EQ(config->paytable, KenoPaytable::Key::KenoTable31);
  EXPECT_FALSE(logo->bonusLogoActive);
  EXPECT_EQ(logo->logoImage->sprite, logo->inactiveLogo);
}

// The three cases share one screen. Each lists all eight bets and spot counts, and MarkOn clears
// old picks, so nothing carries over from the case before.
TEST_F(StarKenoScreenTest, StartNeedsTheMinimumCardsAndEveryPlayedCardsSpots) {
  Open(scenes::kEightCardKenoScene);
  bets->minimumCards = 2;
  struct Case {
    std::vector<int> bets;
    std::vector<int> spots;
    bool usable;
  };
  // With a minimum of two, the first case fails on its card count despite ten spots. The third has
  // two cards played, but one has only 2 spots.
  const std::vector<Case> cases = {
      {{1, 0, 0, 0, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0, 0, 0}, false},  // one card played
      {{1, 0, 1, 0, 0, 0, 0, 0}, {3, 0, 3, 0, 0, 0, 0, 0}, true},    // B without a bet is left out
      {{1, 0, 1, 0, 0, 0, 0, 0}, {3, 0, 2, 0, 0, 0, 0, 0}, false},   // its tables pay nothing on 2
  };
  auto* star = dynamic_cast<MultiKenoGameInterface*>(panel);
  for (const Case& c : cases) {
    SetBets(c.bets);
    for (int card = 0; card < 8; ++card) MarkOn(card, c.spots[static_cast<std::size_t>(card)]);
    star->SetStartButtonState();
    EXPECT_EQ(panel->startButton->Object().GetComponent<engine::Button>()->interactable, c.usable)
        << ::testing::PrintToString(c.spots);
  }
}

// The expected state of the mark-spots prompt once that many numbers are marked on one card.
struct PromptCase {
  const char* scene;
  int spots;
  bool prompt;
};

class MarkSpotsPromptTest : public StarKenoScreenTest, public ::testing::WithParamInterface<PromptCase> {};

// Selecting card 0 first shows a single card, so the presses mark that card alone. The ASSERT on
// Picks makes sure they all landed before the prompt is judged.
TEST_P(MarkSpotsPromptTest, TheShownCardsPromptFollowsTheBoardsOwnMinimum) {
  const PromptCase& c = GetParam();
  Open(c.scene);
  board->OnCardSelected(0);
  Step();
  for (int n = 1; n <= c.spots; ++n) Mark(n);
  ASSERT_EQ(game->Picks(), c.spots);
  EXPECT_EQ(engine::SceneManager::Instance().FindObject("MarkSpotsNag")->ActiveSelf(), c.prompt);
}

// The plain board's prompt stays up to 3 spots whatever the game's minimum of 2.
INSTANTIATE_TEST_SUITE_P(Boards, MarkSpotsPromptTest,
                         ::testing::Values(PromptCase{scenes::kFourCardKenoScene, 2, true},
                                           PromptCase{scenes::kFourCardKenoScene, 3, false},
                                           PromptCase{scenes::kEightCardKenoScene, 2, true},
                                           PromptCase{scenes::kEightCardKenoScene, 3, false}));

// Follows the row of card index 1 through three stages: a bet with spots but no game, a finished
// game with hits, and the bet removed. The label reads bet/spots, so a bet of 4 on 6 spots gives
// 4/6.
TEST_F(StarKenoScreenTest, AFourCardSummaryRowShowsBetAndSpotsAndHidesTheGroupsOfACardWithoutABet) {
  Open(kFourCardOverviewRows);
  auto* paytable = dynamic_cast<FourCardKenoPaytableBoard*>(MultiKenoPaytableBoard::Instance());
  ASSERT_NE(paytable, nullptr);
  ASSERT_EQ(paytable->overviewRows.size(), 4u);
  auto* row = dynamic_cast<FourCardKenoPaytableBoardOverviewRow*>(paytable->overviewRows[1]);
  ASSERT_NE(row, nullptr);
  KenoCard& card = *game->Cards[1];
  card.SetBet(4, false);
  MarkOn(1, 6);
  paytable->UpdateOverviewBoard(1);
  EXPECT_EQ(row->betPickedLabel->text, "4/6");
  EXPECT_TRUE(row->betGrp->ActiveSelf());
  EXPECT_FALSE(row->hitsGrp->ActiveSelf()) << "no hits yet";
  EXPECT_FALSE(row->paysGrp->ActiveSelf());

  // A game's three hits on it.
  for (int n = 1; n <= 3; ++n) card.Values[n - 1]->SetDrawn(true);
  // Marks the drawn numbers as a result still on show; the row's hit group was hidden before this.
  game->LastGameCleared = false;
  paytable->UpdateOverviewBoard(1);
  EXPECT_EQ(row->hitLabel->text, "3");
  EXPECT_TRUE(row->hitsGrp->ActiveSelf());
  EXPECT_EQ(row->paysGrp->ActiveSelf(), card.Winnings() > 0);

  // The bet taken off: the change clears the last game and refreshes the rows.
  card.SetBet(0, false);
  // The label still gets its 0/6, but its group is hidden, and the hits go too although the test
  // never undraws the three numbers.
  bets->OnChangeBet();
  paytable->UpdateOverviewBoard(1);
  EXPECT_EQ(row->betPickedLabel->text, "0/6");
  EXPECT_FALSE(row->betGrp->ActiveSelf());
  EXPECT_FALSE(row->hitsGrp->ActiveSelf());
  EXPECT_FALSE(row->paysGrp->ActiveSelf());
}

// OnOverviewSelected switches back and forth between the merged board and the overview, so one
// test can erase in both. The counts differ from card to card, so the reset to the default has to
// reach each of the four entries.
TEST_F(StarKenoScreenTest, AnEraseOnTheMergedBoardResetsEveryCardsQuickPickCountTheOverviewKeepsThem) {
  Open(scenes::kStarKenoScene);
  OmbriskDisplayController& star = Star();
  const int standard = game->defaultNumQuickPicks;
  ASSERT_EQ(star.CurrentDisplayState, KenoCardDisplayController::DisplayState::Draw);
  star.numberOfQuickPicksPerBoard = {4, 8, 3, 5};
  board->OnOverviewSelected();
  ASSERT_EQ(star.CurrentDisplayState, KenoCardDisplayController::DisplayState::Overview);
  panel->ErasePressed();
  StepSeconds(2);
  EXPECT_EQ(star.numberOfQuickPicksPerBoard, (std::vector<int>{4, 8, 3, 5}));
  board->OnOverviewSelected();
  ASSERT_EQ(star.CurrentDisplayState, KenoCardDisplayController::DisplayState::Draw);
  panel->ErasePressed();
  StepSeconds(2);
  EXPECT_EQ(star.numberOfQuickPicksPerBoard, std::vector<int>(4, standard));
}

TEST_F(StarKenoScreenTest, AStarBoardStartedDuringATutorialQuickPicksTheTutorialsCount) {
  Open(scenes::kStarKenoScene);
  OmbriskDisplayController& star = Star();
  // As a board that started while the tutorial ran: the counts were never made.
  engine::SceneObject& tutorial = EnableIdleTutorial();
  // Clearing first makes the next check meaningful: an empty list afterwards shows that the
  // initialiser added nothing. The quick pick then has no count per card and must use the 5 set
  // below, on all cards.
  star.numberOfQuickPicksPerBoard.clear();
  star.InitialiseNumQuickPicksPerBoardArray();
  EXPECT_TRUE(star.numberOfQuickPicksPerBoard.empty()) << "no counts are made during a tutorial";
  star.SetNumQuickPicks(5);
  board->StartRoutine(board->QuickPick(nullptr));
  StepSeconds(2);
  for (const auto& card : game->Cards) EXPECT_EQ(card->Picked(), 5) << "card " << card->Index;
  tutorial.SetActive(false);
}

// The flash routine is already running while it waits in Pick, before anything blinks, so clearing
// the last game must stop it at that stage too.
TEST_F(StarKenoScreenTest, TheLastGamesClearStopsTheHitFlash) {
  Open(scenes::kStarKenoScene);
  OmbriskDisplayController& star = Star();
  star.StartWinFlashCycle();
  Step();
  EXPECT_TRUE(star.IsWinFlashRunning()) << "it waits in Pick";
  star.ClearLastGame();
  EXPECT_FALSE(star.IsWinFlashRunning());
}

TEST_F(StarKenoScreenTest, TheSpotSelectorShowsItsFacesAndStartsNoQuickPickWhileQuickPickIsOff) {
  Open(scenes::kStarKenoScene);
  auto* selector =
      engine::SceneManager::Instance().FindObject("QuickPickSpotsButton")->GetComponent<EightCardKenoQuickPick>();
  ASSERT_NE(selector, nullptr);
  selector->OnPressed();
  EXPECT_TRUE(selector->selectGrp->ActiveSelf());
  EXPECT_EQ(selector->img->sprite, selector->cancel);
  // Choosing a card changes the button's face but does not close the open row, so the cancel face
  // is no sign of whether the row is open.
  board->OnCardSelected(2);
  EXPECT_EQ(selector->img->sprite, selector->quickPickSingle) << "the shown card's face, still open";
  EXPECT_TRUE(selector->selectGrp->ActiveSelf());

  // As during a draw: the panel's quick pick is off, so a spot count only closes the row.
  panel->quickPickBtn->interactable = false;
  // Three things are checked: the row closes, no quick pick starts, and the chosen 9 is not stored
  // as the new count.
  selector->OnSelectPicks(9);
  EXPECT_FALSE(selector->selectGrp->ActiveSelf());
  EXPECT_FALSE(board->IsQuickPicking);
  EXPECT_NE(Star().NumQuickPicks, 9);
}

// The clip a board should play for its selections, and the one it must leave silent.
struct ClickCase {
  const char* scene;
  const char* click;
  const char* otherClick;
};

class SelectionClickTest : public StarKenoScreenTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(SelectionClickTest, CardAndOverviewPressesPlayTheBoardsOwnClickOnly) {
  const ClickCase& c = GetParam();
  Open(c.scene);
  // Counts are taken after loading, so only the two presses below matter: one for the card and one
  // for the overview, hence the + 2.
  const long clicks = PlayedTimes(c.click);
  const long others = PlayedTimes(c.otherClick);
  board->OnCardSelected(1);
  EXPECT_EQ(board->ActiveCard, game->Cards[1].get());
  board->OnOverviewSelected();
  EXPECT_EQ(board->CurrentDisplayState, KenoCardDisplayController::DisplayState::Overview);
  EXPECT_EQ(PlayedTimes(c.click), clicks + 2);
  EXPECT_EQ(PlayedTimes(c.otherClick), others);
}

// The eight-card and four-card Gorrow boards take the app's click; the plain star board keeps
// the keno click.
INSTANTIATE_TEST_SUITE_P(Boards, SelectionClickTest,
                         ::testing::Values(ClickCase{scenes::kEightCardKenoScene, "click", "keno_pick"},
                                           ClickCase{scenes::kFourCardGorrowScene, "click", "keno_pick"},
                                           ClickCase{scenes::kStarKenoScene, "keno_pick", "click"}));

// The parameter is just a scene name; the number of cards is read from the game, so boards of
// different sizes share the test.
class DrawViewEraseTest : public StarKenoScreenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DrawViewEraseTest, AnEraseOnTheMergedBoardWalksTheCardsAndEndsOnTheEmptyMergedBoard) {
  Open(GetParam());
  ASSERT_EQ(board->CurrentDisplayState, KenoCardDisplayController::DisplayState::Draw);
  for (std::size_t card = 0; card < game->Cards.size(); ++card) MarkOn(static_cast<int>(card), 3);
  // MarkOn wrote to the cards only, so the merged board is redrawn here. The ASSERT on the first
  // cell proves that the picks were visible, without which the empty cells at the end would show
  // nothing.
  board->DisplayMergedBoard();
  ASSERT_TRUE(board->boardValues[0]->IsPicked);
  panel->ErasePressed();
  Step();
  EXPECT_TRUE(board->IsErasing);
  EXPECT_EQ(board->CurrentDisplayState, KenoCardDisplayController::DisplayState::Single) << "each card shown in turn";
  // The walk is given 0.4 s a card plus half a second to finish: 2.1 s for four cards, 3.7 s for
  // eight. A slower walk needs a longer wait here.
  StepSeconds(0.4f * static_cast<float>(game->Cards.size()) + 0.5f);
  EXPECT_FALSE(board->IsErasing);
  EXPECT_EQ(board->CurrentDisplayState, KenoCardDisplayController::DisplayState::Draw);
  for (const auto& card : game->Cards) EXPECT_EQ(card->Picked(), 0);
  for (const KenoBoardValue* cell : board->boardValues) EXPECT_FALSE(cell->IsPicked);
  // Both buttons must be usable once the walk is over, or the player could neither pick nor erase
  // again.
  EXPECT_TRUE(panel->quickPickBtn->interactable);
  EXPECT_TRUE(panel->eraseBtn->interactable);
}

INSTANTIATE_TEST_SUITE_P(Boards, DrawViewEraseTest,
                         ::testing::Values(scenes::kEightCardKenoScene, scenes::kFourCardGorrowScene,
                                           scenes::kStarKenoScene));

}  // namespace
