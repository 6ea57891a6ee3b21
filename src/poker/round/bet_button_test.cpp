/*
 * Raises the click event of real buttons and checks the resulting bets and the names of the clips
 * played. The fixture builds the app click, five bet clips and a bet manager that is left
 * uninitialised, so each test decides when betting becomes possible. NewButton supplies a button
 * of the type under test.
 */
#include "poker/round/bet_button.h"

#include <gtest/gtest.h>

#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/incrementing_bet_audio.h"
#include "poker/round/panel_test_fixture.h"
#include "shell/app_audio.h"
#include "tutorials/spin_tutorial.h"

namespace {

class BetButtonTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    NewPool();
    engine::CreateObject("AppAudio").AddComponent<AppAudio>().click = Clip("click");
    engine::SceneObject& audioObject = engine::CreateObject("GameAudio");
    // Kept inactive until the strategy and its clips are in place, so GameAudio starts with them
    // already there.
    audioObject.SetActive(false);
    auto& strategy = audioObject.AddComponent<IncrementingBetAudio>();
    for (int i = 0; i < 5; ++i) strategy.bets.push_back(Clip("bet" + std::to_string(i)));
    audioObject.AddComponent<GameAudio>();
    audioObject.SetActive(true);
    bets = &engine::CreateObject("Bets").AddComponent<BetManager>();
  }
  void TearDown() override {
    // The flag is static and would otherwise stay set for later tests if one stopped halfway.
    SpinTutorial::TutorialDealStateActive = false;
    PanelTest::TearDown();
  }
  BetButton& NewButton(BetButton::BetType type) {
    engine::SceneObject& object = engine::CreateObject("Bet");
    // Added before BetButton, whose Awake looks for it on the same object.
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<BetButton>();
    // Can be set after Awake because the type is read only at the press.
    button.betType = type;
    return button;
  }
  BetManager* bets = nullptr;
};

TEST_F(BetButtonTest, PressesWaitForAnInitialisedBetManagerAndNoDemonstrationDeal) {
  BetButton& betOne = NewButton(BetButton::BetType::BetOne);
  betOne.Button()->onClick.Raise();
  // Neither the bet nor the sound may react before Initialise.
  EXPECT_TRUE(bets->Bets.empty());
  EXPECT_TRUE(Device().Played().empty());

  bets->Initialise();
  SpinTutorial::TutorialDealStateActive = true;
  betOne.Button()->onClick.Raise();
  EXPECT_EQ(bets->GetTotalBet(), 1);
  SpinTutorial::TutorialDealStateActive = false;

  betOne.Button()->onClick.Raise();
  EXPECT_EQ(bets->GetTotalBet(), 2);
  // The bet went from 1 to 2, and a bet of 2 plays the clip at index 1, "bet1". The list also
  // proves that the two ignored presses were silent.
  EXPECT_EQ(Device().PlayedClips(), std::vector<std::string>{"bet1"}) << "the bet sound of the new bet";
}

TEST_F(BetButtonTest, TheLineButtonsClickAndChangeTheLineBets) {
  // This manager was never initialised, so a press passes the guard only if the line manager is
  // the one found as the BetManager instance.
  bets->Object().SetActive(false);
  auto& lines = engine::CreateObject("LineBets").AddComponent<LineBetManager>();
  lines.MaxLines = 3;
  lines.maximumBonusBetPerHand = 1;
  lines.Initialise();
  NewButton(BetButton::BetType::IncrementLines).Button()->onClick.Raise();
  NewButton(BetButton::BetType::IncrementBetPerLine).Button()->onClick.Raise();
  EXPECT_EQ(lines.LinesBet(), 2);
  EXPECT_EQ(lines.BaseBetPerLine(), 2);
  NewButton(BetButton::BetType::IncrementLineHandsBet).Button()->onClick.Raise();
  EXPECT_EQ(lines.HandsBet(), 1) << "one hand wraps to one";
  NewButton(BetButton::BetType::BonusBet).Button()->onClick.Raise();
  // The base bet per line was 2 after its own press; the total expected here is a base of 5 plus
  // the bonus of 1, not 2 plus 1.
  EXPECT_EQ(lines.BetPerLine(), 5 + 1);
  EXPECT_EQ(Device().PlayedClips(), (std::vector<std::string>{"click", "click", "click", "click"}));
}

TEST_F(BetButtonTest, BetMaxSetsTheMaximumAndClicks) {
  bets->Initialise();
  bets->betMaxAutoDeals = false;
  NewButton(BetButton::BetType::BetMax).Button()->onClick.Raise();
  EXPECT_EQ(bets->GetTotalBet(), bets->maximumBetPerHand);
  // A single click shows that the press took the branch without the pay grid.
  EXPECT_EQ(Device().PlayedClips(), std::vector<std::string>{"click"});
}

TEST_F(BetButtonTest, InteractabilityIsTheButtons) {
  BetButton& button = NewButton(BetButton::BetType::BetOne);
  button.SetInteractable(false);
  EXPECT_FALSE(button.Button()->interactable);
  button.SetInteractable(true);
  EXPECT_TRUE(button.Button()->interactable);
}

}  // namespace
