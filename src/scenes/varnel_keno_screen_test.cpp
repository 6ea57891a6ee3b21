/*
 * Drives built Varnel keno scenes through their game, board and panel objects, and checks button
 * states, picks and timing. Each fixture loads a scene first and then takes the objects from their
 * singletons, so the pointers belong to that scene. The parameterised fixture builds the
 * eight-card screen with the panel given by the test parameter, while the last fixture loads the
 * registered four-card scene. Simulated time moves through the step calls, so delayed actions are
 * checked between steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/image.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/multi_keno_game_interface.h"
#include "keno/games/vl_keno_card_display_controller.h"
#include "keno/games/vl_keno_game_interface.h"
#include "poker/round/bet_button.h"
#include "scenes/keno_scene_test_fixture.h"
#include "scenes/keno_screen.h"
#include "scenes/multiplier_keno_screens.h"

namespace {

// The eight-card screen on the Varnel board display, with one of the two Varnel panels.
class VarnelKenoScreenTest : public KenoSceneTest, public ::testing::WithParamInterface<scenes::VarnelPanel> {
protected:
  // The scene must be loaded before the singletons are read. A fatal assertion here makes
  // GoogleTest skip the test body, so the tests use the three pointers without further null
  // checks.
  void SetUp() override {
    KenoSceneTest::SetUp();
    const scenes::VarnelPanel kind = GetParam();
    // The builder takes the panel kind by value because the scene manager can hold it after this
    // function returns.
    engine::SceneManager::Instance().RegisterBuilder(
        "VarnelEightCard", [kind](engine::Scene& scene) { scenes::BuildVarnelEightCardKenoScreen(scene, kind); });
    LoadScene("VarnelEightCard");
    game = KenoGame::Instance();
    board = dynamic_cast<VLKenoCardDisplayController*>(KenoCardDisplayController::Instance());
    panel = MultiKenoGameInterface::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(panel, nullptr);
  }

  // Counts picked cells on the card's small overview board, not in the game's card. Tests compare
  // it with Picked() to see that display and game agree. The index starts at zero.
  int MiniPicks(int card) const {
    const auto& cells = board->overviewBoards[static_cast<std::size_t>(card)].boardValues;
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const KenoBoardValue* c) { return c->IsPicked; }));
  }
  std::string OverviewFace() const {
    return board->boardsOverviewBtn->Object().GetComponent<engine::Image>()->sprite->name;
  }

  KenoGame* game = nullptr;
  VLKenoCardDisplayController* board = nullptr;
  MultiKenoGameInterface* panel = nullptr;
};

TEST_P(VarnelKenoScreenTest, OverviewQuickPickAndEraseGoCardByCardAFifthOfASecondApart) {
  board->OnOverviewSelected();
  ASSERT_EQ(board->CurrentDisplayState, KenoCardDisplayController::DisplayState::Overview);
  board->NumQuickPicks = 5;
  panel->QuickPickPressed();
  Step();
  EXPECT_EQ(game->Cards[0]->Picked(), 5);
  EXPECT_EQ(MiniPicks(0), 5);
  EXPECT_EQ(game->Cards[1]->Picked(), 0);
  EXPECT_TRUE(board->boardSelectionBtns[1]->interactable) << "selection stays usable";
  StepSeconds(0.2);
  EXPECT_EQ(MiniPicks(1), 5);
  EXPECT_EQ(game->Cards[2]->Picked(), 0);
  // Card n fills about 0.2 * n seconds after the press, so the eighth is due at 1.4. The waits add
  // up to 0.2 + 1.3 = 1.5 seconds, which leaves a small margin.
  StepSeconds(0.2 * 6 + 0.1);
  for (const auto& card : game->Cards) EXPECT_EQ(card->Picked(), 5) << "card " << card->Index;

  panel->ErasePressed();
  Step();
  EXPECT_EQ(MiniPicks(0), 0);
  EXPECT_EQ(MiniPicks(1), 5) << "the second card empties a fifth of a second later";
  StepSeconds(0.2);
  EXPECT_EQ(MiniPicks(1), 0);
  StepSeconds(0.2 * 7);
  for (const auto& card : game->Cards) EXPECT_EQ(card->Picked(), 0);
  EXPECT_EQ(board->CurrentOverviewIndex, 0) << "the page on show is refreshed";
}

TEST_P(VarnelKenoScreenTest, TheOverviewButtonShowsTheViewItOpensNext) {
  EXPECT_EQ(OverviewFace(), "button_pressed") << "the merged board";
  board->OnOverviewSelected();
  EXPECT_EQ(OverviewFace(), "button_deal_normal") << "page 1 of 2";
  board->OnOverviewSelected();
  EXPECT_EQ(OverviewFace(), "button_normal") << "the last page";
  game->LoadCard(2);
  EXPECT_EQ(OverviewFace(), "button_pressed");
}

// Each test of this suite name runs once per panel, so the two tests above give four runs.
INSTANTIATE_TEST_SUITE_P(BothPanels, VarnelKenoScreenTest,
                         ::testing::Values(scenes::VarnelPanel::MultiCard, scenes::VarnelPanel::StarBoard));

using VarnelMultiCardPanelTest = VarnelKenoScreenTest;

// The fixture name is an alias, but GoogleTest registers suites by the written name. These tests
// therefore run only with the values instantiated for this name, the multi-card panel.
TEST_P(VarnelMultiCardPanelTest, TheBetCounterIsBlankWhileOneCardIsShown) {
  game->LoadCard(0);
  EXPECT_EQ(panel->betCounter->text, "");
  game->LoadOverview(false);
  EXPECT_EQ(panel->betCounter->text, "BET 1");
}

TEST_P(VarnelMultiCardPanelTest, QuickPickWithoutABetOnlyClicks) {
  for (const auto& card : game->Cards) card->SetBet(0, false);
  // Enabled explicitly, so the result does not depend on how clearing the bets left the button.
  panel->EnableQuickPickButton(true);
  panel->QuickPickPressed();
  // Longer than the 1.4 seconds a pass over eight cards takes, so a late pick would show up too.
  StepSeconds(2);
  for (const auto& card : game->Cards) EXPECT_EQ(card->Picked(), 0);
  EXPECT_TRUE(panel->quickPickBtn->interactable);
}

INSTANTIATE_TEST_SUITE_P(MultiCardPanel, VarnelMultiCardPanelTest, ::testing::Values(scenes::VarnelPanel::MultiCard));

// The live star-board Varnel screen, on its own panel.
class VarnelStarPanelTest : public KenoSceneTest {
protected:
  void SetUp() override {
    KenoSceneTest::SetUp();
    LoadScene(scenes::kFourCardVLKenoScene);
    game = KenoGame::Instance();
    panel = dynamic_cast<FourCardVLKenoGameInterface*>(KenoGameInterface::Instance());
    ASSERT_NE(game, nullptr);
    ASSERT_NE(panel, nullptr) << "the star-board Varnel panel";
  }

  // Returns the first button of either bet-max type, or null when the panel has neither, so
  // callers check the result.
  BetButton* BetMaxButton() const {
    for (BetButton* button : panel->betBtns)
      if (button->betType == BetButton::BetType::BetMax || button->betType == BetButton::BetType::KenoBetMaxPerCard)
        return button;
    return nullptr;
  }

  KenoGame* game = nullptr;
  FourCardVLKenoGameInterface* panel = nullptr;
};

TEST_F(VarnelStarPanelTest, BetMaxLocksOnTheOverviewAtTheMaximumAndComesBackBelowIt) {
  BetButton* betMax = BetMaxButton();
  ASSERT_NE(betMax, nullptr);
  game->LoadOverview(false);
  KenoBetManager::Instance()->BetMax();
  EXPECT_FALSE(betMax->GetComponent<engine::Button>()->interactable);
  EXPECT_TRUE(panel->eraseBtn->interactable) << "erase stays usable at the maximum";
  EXPECT_TRUE(panel->quickPickBtn->interactable);
  EXPECT_TRUE(panel->enableBetRollover) << "a star panel";
  // Lowering one card to a bet of 1 is enough to leave the maximum. The panel is then told
  // directly, so it has handled the change before the check.
  game->Cards[0]->SetBet(1, true);
  panel->OnBetChanged();
  EXPECT_TRUE(betMax->GetComponent<engine::Button>()->interactable);
}

}  // namespace
