/*
 * Checks the multi-card control panel without a board: when start is usable, what the bet counter
 * reads, and which buttons stay on at the maximum bet or during a tutorial. Each test picks the
 * plain or the star panel through Build, sets bets and spots on the cards directly, then calls the
 * panel or loads a card and reads the buttons.
 */
#include "keno/engine/multi_keno_game_interface.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/text.h"
#include "keno/engine/keno_bet_button.h"
#include "keno/engine/keno_test_fixture.h"
#include "keno/engine/multi_keno_game.h"
#include "keno/engine/multi_ombrisk_game_interface.h"
#include "keno/engine/zeva_zavat_button.h"

namespace {

// Four cards, no board: the panel alone with its start, erase, quick-pick and bet buttons.
class MultiPanelTest : public KenoTest {
protected:
  // The panel type is a parameter so that both panels get the same wiring. The object stays
  // inactive until the buttons and card counts are set, and the step then lets the game and panel
  // start with them.
  template <typename Panel>
  void Build() {
    engine::SceneObject& object = engine::CreateObject("Screen");
    object.SetActive(false);
    game = &object.AddComponent<MultiKenoGame>();
    game->numBoards = 4;
    bets = &object.AddComponent<KenoBetManager>();
    bets->initialCards = 4;
    // Cards begin without a bet, so a test's total comes only from the bets it sets.
    bets->initialBet = 0;
    panel = &object.AddComponent<Panel>();
    panel->startButton = &Child(object, "Start").AddComponent<ZevaZavatButton>();
    panel->eraseBtn = &Child(object, "Erase").AddComponent<engine::Button>();
    panel->quickPickBtn = &Child(object, "QuickPick").AddComponent<engine::Button>();
    // The order fixes the indexes for BetUsable: 0 is bet one, 1 is bet max.
    for (auto type : {BetButton::BetType::BetOne, BetButton::BetType::BetMax}) {
      auto& bet = Child(object, "Bet" + std::to_string(static_cast<int>(type))).AddComponent<KenoBetButton>();
      bet.betType = type;
      panel->betBtns.push_back(&bet);
    }
    panel->betCounter = &Child(object, "BetCounter").AddComponent<engine::Text>();
    object.SetActive(true);
    Step();
  }

  static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& child = parent.AddChild(name);
    child.AddComponent<engine::Image>();
    child.AddComponent<engine::Button>();
    return child;
  }

  KenoCard& Card(int index) const { return *game->Cards[static_cast<std::size_t>(index)]; }
  // Marks from number 1 up, so Mark(1, 2) after Mark(1, 1) marks 1 again and adds only number 2.
  void Mark(int card, int spots) const {
    for (int n = 1; n <= spots; ++n) Card(card).GetBoardValue(n)->SetPicked(true, true);
  }
  bool StartUsable() const { return panel->startButton->interactable; }
  bool BetUsable(int i) const { return panel->betBtns[static_cast<std::size_t>(i)]->GetComponent<engine::Button>()->interactable; }

  MultiKenoGame* game = nullptr;
  KenoBetManager* bets = nullptr;
  MultiKenoGameInterface* panel = nullptr;
};

TEST_F(MultiPanelTest, StartNeedsABetAndTheMinimumSpotsOnEveryCardWithABet) {
  Build<MultiKenoGameInterface>();
  Mark(0, 2);
  panel->SetStartButtonState();
  EXPECT_FALSE(StartUsable()) << "no bet at all";
  Card(0).SetBet(1, true);
  panel->SetStartButtonState();
  EXPECT_TRUE(StartUsable()) << "card B has no bet and no spots";
  Card(1).SetBet(1, true);
  panel->SetStartButtonState();
  EXPECT_FALSE(StartUsable()) << "card B has a bet and no spots";
  // One spot is still short of the minimum, so start stays off until the second is marked below.
  Mark(1, 1);
  panel->SetStartButtonState();
  EXPECT_FALSE(StartUsable());
  Mark(1, 2);
  panel->SetStartButtonState();
  EXPECT_TRUE(StartUsable());
}

TEST_F(MultiPanelTest, TheBetCounterShowsTheTotalOrTheShownCardsLetterAndBet) {
  Build<MultiKenoGameInterface>();
  Card(0).SetBet(2, true);
  Card(2).SetBet(3, true);
  // With no card shown the counter gives the total, 2 + 3 = 5. Below, loading card 2 is enough to
  // switch it to that card's letter and bet, with no direct call to SetBetCounter.
  panel->SetBetCounter();
  EXPECT_EQ(panel->betCounter->text, "BET 5");
  game->LoadCard(2);
  EXPECT_EQ(panel->betCounter->text, "BET C\n3");
}

TEST_F(MultiPanelTest, TheStarPanelWritesTheCardFormOnOneLine) {
  Build<MultiOmbriskGameInterface>();
  Card(2).SetBet(3, true);
  game->LoadCard(2);
  EXPECT_EQ(panel->betCounter->text, "BET C3");
}

TEST_F(MultiPanelTest, AtTheMaximumInTheAllCardsViewOnlyTheStarPanelKeepsEraseAndQuickPick) {
  for (const bool star : {false, true}) {
    SCOPED_TRACE(star ? "star" : "plain");
    if (star)
      Build<MultiOmbriskGameInterface>();
    else
      Build<MultiKenoGameInterface>();
    // All four cards go to the maximum because the panel compares the total bet, not one card's
    // bet.
    for (int c = 0; c < 4; ++c) Card(c).SetBet(bets->maxBet, true);
    panel->OnBetChanged();
    EXPECT_EQ(panel->eraseBtn->interactable, star);
    EXPECT_EQ(panel->quickPickBtn->interactable, star);
    EXPECT_FALSE(BetUsable(1)) << "bet max";
    EXPECT_FALSE(StartUsable()) << "no spots";
    // The next pass builds a second game and panel, so the first ones and the shared keno state
    // are cleared; Build then sets game, bets and panel anew.
    engine::Engine::Reset();
    ResetKeno();
  }
}

TEST_F(MultiPanelTest, DuringATutorialTheStarPanelLeavesTheButtonsAsTheTutorialSetThem) {
  Build<MultiOmbriskGameInterface>();
  // With a bet of 1 and three spots on all four cards, the plain panel would turn start on.
  // Finding it off at the end therefore shows that the tutorial's setting was kept.
  for (int c = 0; c < 4; ++c) {
    Card(c).SetBet(1, true);
    Mark(c, 3);
  }
  EnableIdleTutorial();
  panel->startButton->SetInteractable(false);
  panel->eraseBtn->interactable = false;
  panel->quickPickBtn->interactable = true;
  for (BetButton* button : panel->betBtns) button->SetInteractable(false);
  // Each of these calls would reset some buttons on the plain panel: beginning a pick turns the
  // bet buttons on, and loading a card or updating the pick count turns erase on.
  panel->OnPickStateBegins();
  panel->OnBetChanged();
  game->LoadCard(1);
  panel->UpdatePickCount(3);
  EXPECT_FALSE(StartUsable());
  EXPECT_FALSE(panel->eraseBtn->interactable);
  EXPECT_TRUE(panel->quickPickBtn->interactable);
  EXPECT_FALSE(BetUsable(0));
  EXPECT_FALSE(BetUsable(1));
}

}  // namespace
