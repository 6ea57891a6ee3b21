/*
 * Checks the denomination button against the real credit manager, contest controller and dialog
 * system. NewPicker builds a button with its pictures, and ChangeDenom imitates what the chooser
 * does when an amount is picked. The contest tests drive the two conditions for use, the panel's
 * wish and the session, in different orders. The last two tests cover the bonus bet nag, first
 * called directly and then through the line bet events.
 */
#include "poker/round/bet_denom_picker_button.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/image.h"
#include "lobby/game_menu.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/bet_denom_select_button.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/bonus_bet_nag.h"
#include "poker/round/panel_test_fixture.h"
#include "services/gameserver/contest_session.h"
#include "shell/dialog_system.h"

namespace {

class BetDenomPickerButtonTest : public PanelTest {
protected:
  void TearDown() override {
    // The dialogs and the static denomination events outlive a test, so both are cleared before
    // the base fixture goes.
    DialogSystem::ResetForTests();
    BetDenomSelectDialog::ResetForTests();
    PanelTest::TearDown();
  }
  // With the pictures the screens carry, named as the panel looks them up.
  static BetDenomPickerButton& NewPicker() {
    engine::SceneObject& object = engine::CreateObject("Denom");
    // The object stays inactive while it is put together, since the picker looks for its button,
    // image and pictures as soon as it wakes.
    object.SetActive(false);
    object.AddComponent<engine::Button>();
    object.AddComponent<engine::Image>();
    auto& picker = object.AddComponent<BetDenomPickerButton>();
    for (const char* name : {"1c", "5c", "25c", "$1", "$5", "$10", "$25", "$100"})
      picker.denomImages.push_back(engine::Sprite::Named(name));
    object.SetActive(true);
    return picker;
  }
  static engine::Image& ImageOf(const BetDenomPickerButton& picker) {
    return *picker.GetComponent<engine::Image>();
  }
  static void ChangeDenom(int denom) {
    // Stored before the event is raised, because the picker reads the store and not the event's
    // value.
    CreditManager::SetDenom(denom);
    BetDenomSelectDialog::OnDenomChanged().Raise(denom);
  }
};

TEST_F(BetDenomPickerButtonTest, ThePictureIsNamedFromTheDenomination) {
  BetDenomPickerButton& picker = NewPicker();
  // Ends with 1 so that "1c" is the picture showing when the amounts without a picture follow.
  const std::vector<std::pair<int, std::string>> cases = {
      {5, "5c"}, {25, "25c"}, {100, "$1"}, {500, "$5"}, {2500, "$25"}, {10000, "$100"}, {1, "1c"}};
  for (const auto& [denom, name] : cases) {
    ChangeDenom(denom);
    EXPECT_EQ(ImageOf(picker).SpriteName(), name) << denom;
  }
  ChangeDenom(250);  // "$2": no such picture
  EXPECT_EQ(ImageOf(picker).SpriteName(), "1c");
  // No picture in the list stands for 50 either, so the last match stays.
  ChangeDenom(50);
  EXPECT_EQ(ImageOf(picker).SpriteName(), "1c");
}

TEST_F(BetDenomPickerButtonTest, AContestLocksAndHidesTheButtonUntilItEnds) {
  BetDenomPickerButton& picker = NewPicker();
  EXPECT_TRUE(picker.Btn()->interactable);
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  EXPECT_FALSE(picker.Btn()->interactable);
  EXPECT_FALSE(ImageOf(picker).Enabled());

  picker.SetInteractable(true);  // the panel at the next idle
  EXPECT_FALSE(picker.Btn()->interactable);
  // Turned on by hand so that only a new check, set off by the menu event, can hide it again.
  ImageOf(picker).SetEnabled(true);
  GameMenu::OnStateChanged().Raise(false);
  EXPECT_FALSE(ImageOf(picker).Enabled()) << "checked again when the game menu changes";

  ContestController::SetCurrentSession(nullptr);
  // The panel's last wish was true, so the button unlocks without another call from the panel.
  EXPECT_TRUE(picker.Btn()->interactable);
  EXPECT_TRUE(ImageOf(picker).Enabled());
}

TEST_F(BetDenomPickerButtonTest, LeavingAContestMidRoundKeepsTheButtonLockedForTheRound) {
  BetDenomPickerButton& picker = NewPicker();
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(5));
  picker.SetInteractable(false);  // the round starts
  ContestController::SetCurrentSession(nullptr);
  EXPECT_FALSE(picker.Btn()->interactable);
  // Visible but locked: the contest no longer hides the picture, while the round still blocks the
  // press.
  EXPECT_TRUE(ImageOf(picker).Enabled());
  picker.SetInteractable(true);
  EXPECT_TRUE(picker.Btn()->interactable);
}

TEST_F(BetDenomPickerButtonTest, ThePressOpensTheChooserWhoseButtonsSetTheDenomination) {
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<BetDenomSelectDialog>();
  CreditManager::SetDenom(5);
  BetDenomPickerButton& picker = NewPicker();
  picker.Btn()->onClick.Raise();
  // The chooser opens in a later frame than the press, so it is looked for only after two.
  Frame();
  Frame();
  BetDenomSelectDialog* chooser = DialogSystem::Find<BetDenomSelectDialog>();
  ASSERT_NE(chooser, nullptr);

  engine::SceneObject& choice = chooser->Object().AddChild("Dollar");
  choice.AddComponent<engine::Button>();
  auto& select = choice.AddComponent<BetDenomSelectButton>();
  select.bet = 100;
  select.betDenomSelectDialog = chooser;
  // Lets the choice's Start run; its click is not subscribed before that.
  Frame();
  choice.GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(CreditManager::Denom(), 100);
  // 100 coins per credit is "$1", so the picker has followed the chooser's event.
  EXPECT_EQ(ImageOf(picker).SpriteName(), "$1");
  // Gives the chooser time to finish closing before it is looked for again.
  Run(2.0f);
  EXPECT_EQ(DialogSystem::Find<BetDenomSelectDialog>(), nullptr);
}

TEST_F(BetDenomPickerButtonTest, TheBonusBetNagShowsForOneLineWithoutABonusBet) {
  BetManager& bets = engine::CreateObject("Bets").AddComponent<BetManager>();
  bets.maximumBonusBetPerHand = 2;
  bets.Initialise();
  engine::SceneObject& object = engine::CreateObject("Nag");
  engine::Image& image = object.AddComponent<engine::Image>();
  BonusBetNag& nag = object.AddComponent<BonusBetNag>();

  nag.OnLinesChanged(1);
  EXPECT_TRUE(image.Enabled());
  nag.OnLinesChanged(2);
  EXPECT_FALSE(image.Enabled());
  bets.IncrementBonusBet(0, 1);
  // One line is not enough once a bonus bet is placed.
  EXPECT_FALSE(nag.ShouldActivate(1));
  EXPECT_FALSE(nag.ShouldActivate(0));
}

TEST_F(BetDenomPickerButtonTest, TheBonusBetNagFollowsTheLineBetsThroughTheirEvents) {
  engine::SceneObject& object = engine::CreateObject("Nag");
  engine::Image& image = object.AddComponent<engine::Image>();
  object.AddComponent<BonusBetNag>();
  auto& lines = engine::CreateObject("LineBets").AddComponent<LineBetManager>();
  lines.MaxLines = 5;
  lines.maximumBonusBetPerHand = 1;
  // Starts hidden, so the nag must be shown by the event that Initialise raises.
  image.SetEnabled(false);
  lines.Initialise();
  EXPECT_TRUE(image.Enabled()) << "one line without a bonus bet";
  lines.IncrementLines();
  EXPECT_FALSE(image.Enabled());
  // From 2 lines, four presses go to 3, 4 and 5 and then wrap to 1.
  for (int press = 0; press < 4; ++press) lines.IncrementLines();
  EXPECT_EQ(lines.LinesBet(), 1);
  EXPECT_TRUE(image.Enabled());
  lines.IncrementBonusBet(0, 1);
  EXPECT_FALSE(image.Enabled()) << "a bonus bet placed";
}

}  // namespace
