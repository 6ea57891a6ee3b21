/*
 * Opens the player dialogs over real poker screens through DialogSystem, the way the running app
 * does. A test loads a screen, waits until the dialog templates are in, pushes a dialog and, some
 * frames later, looks it up by type. The pay-table tests depend on which bonus controller the
 * loaded screen brings: none, the next-hand one or the streak one. Those controllers and the
 * double-up classes keep static state, which is cleared before and after each test.
 */
#include "lobby/see_pays_dialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/progressive_win_dialog.h"
#include "engine/button.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/help_dialog.h"
#include "lobby/keno_progressive_dialog.h"
#include "lobby/more_games_popup_dialog.h"
#include "lobby/multiplier_see_pays_table.h"
#include "lobby/tutorial_complete_dialog.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_bonus_streak.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "scenes/sibling_apps.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "scenes/built_screen_test_fixture.h"

namespace {

// Player dialogs over a built poker screen, opened through the app's dialog manager.
class OnScreenDialogTest : public BuiltScreenTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetScreens();
    RegisterScreens();
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetScreens();
  }
  // The bonus controllers are reset along with the double-up state. One left over from a VL screen
  // could otherwise make a plain screen's pay table offer its multipliers.
  static void ResetScreens() {
    ResetScreenAndDoubleUp();
    VL::VLBaseBonusController::ResetForTests();
    VLBonusStreakController::ResetForTests();
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }

  // Loads the screen and waits until the dialog manager has loaded every template.
  static void Load(const std::string& name) {
    // Templates load over a number of frames, so this polls for up to 1000 of them instead of
    // trusting a fixed wait. ASSERT needs a function that returns void, and a failure here leaves
    // Load but not the test that called it.
    engine::SceneManager::Instance().Load(name);
    Frames(10);
    for (int i = 0; i < 1000 && !DialogSystem::dialogsInitialised; ++i) Frame();
    ASSERT_TRUE(DialogSystem::dialogsInitialised);
  }

  template <typename T>
  static T* Open() {
    // The push takes effect over the following frames. Find gives null when no such dialog opened,
    // and that is what the callers compare with.
    DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack);
    Frames(10);
    return DialogSystem::Find<T>();
  }

  static SeePaysDialog& OpenOn(const std::string& screen) {
    Load(screen);
    SeePaysDialog* dialog = Open<SeePaysDialog>();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }

  static MultiplierSeePaysTable& ShowMultipliers(SeePaysDialog& dialog) {
    // Goes to the view directly instead of through the button, so it also works on a screen where
    // the button is hidden. The frames after it give the table time to fill its cells.
    dialog.ShowView(SeePaysDialog::View::Multipliers);
    Frames(3);
    return *dialog.multipliersTable->FindInSubtree("MultiplierGrid")->GetComponent<MultiplierSeePaysTable>();
  }

  // Reads the first list of pay texts, from the highest category to the lowest. at() throws if the
  // table built no list at all.
  static std::vector<std::string> Texts(const MultiplierSeePaysTable& table) {
    std::vector<std::string> texts;
    for (const engine::Text* text : table.payTexts.at(0)) texts.push_back(text->text);
    return texts;
  }
};

TEST_F(OnScreenDialogTest, WithoutAVarnelControllerOnlyThePayTableShowsAndTheMultiplierCellsAreEmpty) {
  SeePaysDialog& dialog = OpenOn("Poker_SinglePlay");
  EXPECT_EQ(dialog.title->text, "PAY TABLE");
  EXPECT_TRUE(dialog.seePaysTable->ActiveSelf());
  EXPECT_FALSE(dialog.multipliersTable->ActiveSelf());
  EXPECT_FALSE(dialog.openMultipliersBtn->Object().ActiveSelf());
  // Nothing is bound either: pressing the hidden button leaves the view alone.
  dialog.openMultipliersBtn->onClick.Raise();
  EXPECT_EQ(dialog.title->text, "PAY TABLE");

  const MultiplierSeePaysTable& table = ShowMultipliers(dialog);
  // An empty list would let the loop below pass without checking a single cell.
  ASSERT_FALSE(Texts(table).empty());
  for (const std::string& text : Texts(table)) EXPECT_EQ(text, "");
}

TEST_F(OnScreenDialogTest, TheNextHandScreensShowEachCategorysMultiplierAndSwitchBothWays) {
  SeePaysDialog& dialog = OpenOn("VL_Tamberly");
  ASSERT_TRUE(dialog.openMultipliersBtn->Object().ActiveSelf());
  // Pressing the real button checks its binding as well as the view, which ShowMultipliers would
  // pass over.
  dialog.openMultipliersBtn->onClick.Raise();
  EXPECT_EQ(dialog.title->text, "MULTIPLIERS");
  EXPECT_FALSE(dialog.seePaysTable->ActiveSelf());
  EXPECT_TRUE(dialog.multipliersTable->ActiveSelf());
  Frames(3);
  // Read from the full house down, the expected texts fall with the category: 12X, 11X, 7X, 4X, 3X
  // and 2X. The three categories above it have 2X each.
  const MultiplierSeePaysTable& table =
      *dialog.multipliersTable->FindInSubtree("MultiplierGrid")->GetComponent<MultiplierSeePaysTable>();
  // Jacks or Better: royal flush to jacks.
  EXPECT_EQ(Texts(table), (std::vector<std::string>{"2X", "2X", "2X", "12X", "11X", "7X", "4X", "3X", "2X"}));
  dialog.openSeePaysBtn->onClick.Raise();
  EXPECT_EQ(dialog.title->text, "PAY TABLE");
  EXPECT_TRUE(dialog.seePaysTable->ActiveSelf());
  EXPECT_FALSE(dialog.multipliersTable->ActiveSelf());
}

TEST_F(OnScreenDialogTest, TheStreakScreensListTheStreakAndShowOneXLoggedForACategoryWithoutOne) {
  SeePaysDialog& dialog = OpenOn("VLBonusStreak_Trevane");
  // Capture starts once the dialog is open and before the multipliers are shown, so the TwoPair
  // error checked below was logged while that view was being filled.
  engine::LogCapture log;
  const MultiplierSeePaysTable& table = ShowMultipliers(dialog);
  const std::vector<std::string> texts = Texts(table);
  ASSERT_EQ(texts.size(), 9u);
  // A streak is listed as its steps in rising order, joined by commas. Entry 0 is the royal flush,
  // entry 4 the flush and entry 6 three of a kind, so lower categories have shorter streaks.
  EXPECT_EQ(texts[0], "2X, 4X, 8X, 10X, 12X");
  EXPECT_EQ(texts[4], "2X, 4X, 8X");
  EXPECT_EQ(texts[6], "2X, 4X");
  // Two pair and jacks earn no streak.
  EXPECT_EQ(texts[7], "1X");
  EXPECT_EQ(texts[8], "1X");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TwoPair"));
  // The columns are laid out for the longer texts.
  const engine::RectTransform& values = *table.valueCol;
  const engine::RectTransform& labels = *table.labelCol->Rect();
  EXPECT_FLOAT_EQ(values.AnchoredPosition().x, 1070.803f);
  EXPECT_FLOAT_EQ(values.SizeDelta().x, 411.0359f);
  EXPECT_FLOAT_EQ(labels.AnchoredPosition().x, 441.95f);
  EXPECT_FLOAT_EQ(labels.SizeDelta().x, 846.66f);
}

// Each of these dialogs is pushed by the lobby or a screen, or will be by its opener: each opens
// from its packaged template.
TEST_F(OnScreenDialogTest, ThePlayerDialogsOpenFromTheirPackagedTemplates) {
  Load("Poker_SinglePlay");
  engine::LogCapture log;
  // Each dialog is left open while the next is pushed, so this also covers stacking one on
  // another. The log check at the end looks for a missing template in any of the five pushes.
  EXPECT_NE(Open<HelpDialog>(), nullptr);
  EXPECT_NE(Open<HundredHelpDialog>(), nullptr);
  EXPECT_NE(Open<ProgressiveWinDialog>(), nullptr);
  EXPECT_NE(Open<KenoProgressiveDialog>(), nullptr);
  EXPECT_NE(Open<TutorialCompleteDialog>(), nullptr);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "No dialog template"));
}

TEST_F(OnScreenDialogTest, APopupForAnAppWithoutATileClosesAtOnceAndOneWithATileStays) {
  AppConfig config = AppConstants::Config();
  config.appName = "Poker";
  AppConstants::Configure(config);
  Load("Poker_SinglePlay");
  // Counts how often the setup callback ran. Without it, a popup that never opened would look the
  // same as one that opened and closed itself.
  int built = 0;
  const auto offer = [&built](AppData app) {
    // The callback may run frames after the push, so it holds its own copy of the app. The counter
    // can be held by reference because it lives until the end of the test.
    DialogSystem::Push<MoreGamesPopupDialog>(DialogSystem::OpenMethod::Queue, [app, &built](MoreGamesPopupDialog& popup) {
      popup.BuildGameList(app);
      ++built;
    });
    Frames(10);
  };
  AppData stranger = scenes::SiblingAppData().front();
  stranger.APIAppName = "someone_else";
  // The popup is built, finds no tile for this app and closes, so no dialog may be left active to
  // hold up the next one offered.
  offer(stranger);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(DialogSystem::Find<MoreGamesPopupDialog>(), nullptr);
  EXPECT_TRUE(DialogSystem::ActiveDialogs().empty());

  offer(scenes::SiblingAppData().at(1));
  const MoreGamesPopupDialog* popup = DialogSystem::Find<MoreGamesPopupDialog>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsOpen());
}

}  // namespace
