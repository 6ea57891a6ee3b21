/*
 * Exercises the player dialogs one at a time, each made straight from its registered template
 * instead of being pushed through the dialog system. The base fixture registers the templates, and
 * Make instantiates one, runs its creation hook and a frame, and hands back the component whose
 * fields the tests read. Progressive pots, the app config and the installed-app bridge are static
 * state, so a test sets them before it makes its dialog, and the fixtures reset the pots and the
 * bridge on both sides of a test. The last group puts a recording platform behind the bridge, so
 * that presses on a tile can be read back as events and opened apps.
 */
#include "scenes/player_dialog_templates.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/app_investigator_bridge.h"
#include "economy/credit_manager.h"
#include "economy/progressive_credit_counter.h"
#include "economy/progressive_manager.h"
#include "economy/progressive_win_dialog.h"
#include "engine/button.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/text.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_progressives.h"
#include "lobby/game_menu_progressive_label.h"
#include "lobby/help_dialog.h"
#include "lobby/keno_progressive_dialog.h"
#include "lobby/more_game_button.h"
#include "lobby/more_games_popup_dialog.h"
#include "lobby/tutorial_complete_dialog.h"
#include "platform/app_investigator_platform_bridge.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/sibling_apps.h"
#include "shell/app_constants.h"

namespace {

// A packaged player dialog, made as the dialog manager makes it.
class PlayerDialogTest : public PanelTest {
protected:
  // The pots are cleared before the templates are registered and again on the way out, so a pot
  // left by one test cannot light a highlight or fill a row in the next.
  void SetUp() override {
    PanelTest::SetUp();
    ProgressiveManager::ResetForTests();
    scenes::RegisterPlayerDialogTemplates();
  }
  void TearDown() override {
    ProgressiveManager::ResetForTests();
    PanelTest::TearDown();
  }

  // The key picks the template and T the component read from the instance, so the two have to
  // match. OnCreated is called by hand, ahead of the frame, because nothing here goes through the
  // dialog manager. The dialog stays in the scene until the caller destroys it.
  template <typename T>
  static T& Make(const std::string& key) {
    engine::SceneObject& parent = engine::CreateObject("Dialogs");
    T* dialog = engine::Prefab::Make(key)->Instantiate(parent).template GetComponent<T>();
    dialog->OnCreated();
    Frame();
    return *dialog;
  }

  // Starts from the current config so that the other constants keep their values. The name is
  // overwritten as well, even when the caller gives none.
  static void RunAs(AppType app, const std::string& name = {}) {
    AppConfig config = AppConstants::Config();
    config.app = app;
    config.appName = name;
    AppConstants::Configure(config);
  }
};

TEST_F(PlayerDialogTest, HelpShowsOnlyTheRunningAppsTextAndTheBonusRulesOnlyForTheHundredHands) {
  struct Case {
    AppType app;
    const char* shown;
    bool rules;
  };
  // Each case looks up all eight texts, so the four that no case expects to see (Spin, VL, GLM and
  // Ombrisk) are still checked to be hidden.
  const char* all[] = {"PokerText", "SpinText", "VLText", "GLMText", "KenoText", "OmbriskText", "HundredText", "BrasswellText"};
  for (const Case& c : {Case{AppType::Poker, "PokerText", false}, Case{AppType::Keno, "KenoText", false},
                        Case{AppType::Corlith, "HundredText", true}, Case{AppType::Brasswell, "BrasswellText", false}}) {
    SCOPED_TRACE(c.shown);
    // The app is set before the dialog is made, so the dialog finds the case's app from its
    // creation on.
    RunAs(c.app);
    HelpDialog& dialog = Make<HelpDialog>("HelpDialog");
    for (const char* name : all) EXPECT_EQ(dialog.Object().FindInSubtree(name)->ActiveSelf(), name == std::string(c.shown)) << name;
    EXPECT_EQ(dialog.HundredBonusRulesBtn->ActiveSelf(), c.rules);
    // The frame after Destroy lets the engine finish with this dialog before the next case makes
    // its own.
    dialog.Object().Destroy();
    Frame();
  }
}

TEST_F(PlayerDialogTest, AProgressiveWinShowsTheTextItsOpenerGives) {
  auto& dialog = Make<ProgressiveWinDialog>("ProgressiveWinDialog");
  dialog.SetWin("$1,234.50");
  EXPECT_EQ(dialog.winLabel->text, "$1,234.50");
}

TEST_F(PlayerDialogTest, TheTutorialRewardHasOneButtonThatCloses) {
  auto& dialog = Make<TutorialCompleteDialog>("TutorialCompleteDialog");
  ASSERT_NE(dialog.button, nullptr);
  ASSERT_NE(dialog.description, nullptr);
  EXPECT_EQ(dialog.closeButton, dialog.button);
}

class KenoPotDialogTest : public PlayerDialogTest {
protected:
  // Gives one flag per highlight in the dialog's order, which is 8, 7 and 6 picks. It reads
  // whether the image is enabled, not whether its object is active.
  static std::vector<bool> Lit(const KenoProgressiveDialog& dialog) {
    std::vector<bool> lit;
    for (const engine::Image* highlight : dialog.potHighlights) lit.push_back(highlight->Enabled());
    return lit;
  }
};

TEST_F(KenoPotDialogTest, TheActivePotsPicksLightTheirHighlightAndNoOther) {
  ProgressiveManager::InitPots({Game::EightCardKeno});
  struct Case {
    int picks;
    std::vector<bool> lit;
  };
  // The index is 8 minus the picks: 8 lights entry 0, 7 lights entry 1 and 6 lights entry 2.
  for (const Case& c : {Case{8, {true, false, false}}, Case{7, {false, true, false}}, Case{6, {false, false, true}}}) {
    SCOPED_TRACE(c.picks);
    ProgressiveManager::SetActivePot(Game::EightCardKeno, 1, c.picks, false);
    ASSERT_TRUE(ProgressiveManager::ActivePotExists());
    auto& dialog = Make<KenoProgressiveDialog>("KenoProgressiveDialog");
    EXPECT_EQ(Lit(dialog), c.lit);
    dialog.Object().Destroy();
    Frame();
  }
}

TEST_F(KenoPotDialogTest, APotOfOtherPicksLightsNoneAndNoPotKeepsTheSceneState) {
  // A pot not tied to picks.
  ProgressiveManager::SetActivePot(250.0);
  auto& other = Make<KenoProgressiveDialog>("KenoProgressiveDialog");
  // Lights a wrong highlight by hand, then switches the object off and on so the dialog works out
  // its highlights again. All three being dark afterwards shows that it cleared this one.
  other.potHighlights[1]->SetEnabled(true);
  other.Object().SetActive(false);
  other.Object().SetActive(true);
  EXPECT_EQ(Lit(other), (std::vector<bool>{false, false, false}));

  ProgressiveManager::SetActivePot(std::nullopt);
  ASSERT_FALSE(ProgressiveManager::ActivePotExists());
  auto& none = Make<KenoProgressiveDialog>("KenoProgressiveDialog");
  // The same switch without an active pot must leave entry 2 lit, which tells "not touched" apart
  // from "cleared".
  none.potHighlights[2]->SetEnabled(true);
  none.Object().SetActive(false);
  none.Object().SetActive(true);
  EXPECT_EQ(Lit(none), (std::vector<bool>{false, false, true}));
}

TEST_F(KenoPotDialogTest, EachRowShowsTheScreensPotOfItsPicksOrSaysThePotsAreNotAvailable) {
  // This switch is static and outlives the dialog, so the test turns it off again at its end.
  GameMenuProgressiveLabel::SetStartedForTests(true);
  auto& config = engine::CreateObject("Config").AddComponent<KenoGameConfig>();
  config.game = Game::EightCardKeno;
  const auto amounts = [](const KenoProgressiveDialog& dialog) {
    std::vector<std::string> texts;
    for (const GameMenuProgressiveLabel* label : dialog.potDisplay) texts.push_back(label->progressiveLabel->counter->text);
    return texts;
  };

  // Made before InitPots, so there is no amount to show and the three rows fall back to the
  // unknown text.
  auto& unknown = Make<KenoProgressiveDialog>("KenoProgressiveDialog");
  Frame();
  EXPECT_EQ(amounts(unknown), std::vector<std::string>(3, KenoProgressiveDialog::UnknownPotText))
      << "no pot made yet, no spots marked";
  unknown.Object().Destroy();
  Frame();

  ProgressiveManager::InitPots({Game::EightCardKeno});
  ASSERT_FALSE(ProgressiveManager::ActivePotExists());
  auto& known = Make<KenoProgressiveDialog>("KenoProgressiveDialog");
  // Several frames pass before the amounts are read, so that labels which refresh from the frame
  // loop have had their turn.
  for (int i = 0; i < 5; ++i) Frame();
  std::vector<std::string> expected;
  // The picks run in the order of the dialog's rows. The amount is in hundredths, so 12345 is
  // formatted as 123.45.
  for (const int picks : {8, 7, 6}) {
    const std::int64_t coins = KenoProgressives::CalculateSpecificJackpotWin(Game::EightCardKeno, CreditManager::Denom(),
                                                                               picks, config.GetPaytable());
    // Without this check, pots of zero could match on both sides and the comparison would prove
    // nothing.
    ASSERT_GT(coins, 0) << picks;
    expected.push_back(engine::Format::Currency(static_cast<float>(coins) / 100.0f));
  }
  EXPECT_EQ(amounts(known), expected);
  GameMenuProgressiveLabel::SetStartedForTests(false);
}

TEST_F(KenoPotDialogTest, PicksOutsideSixToEightGiveTheFirstPotWithAnError) {
  EXPECT_EQ(KenoProgressiveDialog::ConvertPotPicksToIndex(7), 1);
  // Capture starts after the valid call, so the error found below comes from the call with 5. The
  // log is what tells that result from a real 8, since both give index 0.
  engine::LogCapture log;
  EXPECT_EQ(KenoProgressiveDialog::ConvertPotPicksToIndex(5), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Not a valid amount of picks, returning 0 to preserve app functionality."));
}

}  // namespace

namespace {

// The more-games popup's tile over a bridge whose platform says what is installed.
class MoreGamesTileTest : public PlayerDialogTest {
protected:
  void SetUp() override {
    PlayerDialogTest::SetUp();
    AppInvestigatorBridge::ResetForTests();
    RunAs(AppType::Poker, "Poker");
    auto& bridge = engine::CreateObject("Bridge").AddComponent<AppInvestigatorBridge>();
    auto investigator = std::make_unique<platform::RecordingAppInvestigator>();
    // The raw pointer is taken before the move, which empties the unique_ptr. The bridge owns the
    // recorder from then on, so platform_ is good for as long as the bridge keeps it.
    platform_ = investigator.get();
    bridge.appInvestigator = std::move(investigator);
  }
  void TearDown() override {
    AppInvestigatorBridge::ResetForTests();
    PlayerDialogTest::TearDown();
  }

  // Matches the constants name, such as "Keno", and not the API name by which the tiles are keyed.
  // An unknown name throws, so the test fails with the name in its message.
  static const AppData& Sibling(const std::string& name) {
    for (const AppData& app : scenes::SiblingAppData())
      if (app.AppConstantsName == name) return app;
    throw std::runtime_error("no app " + name);
  }

  // BuildGameList is what ties the tiles and buttons to the offered app, so it has to run before
  // the button is used.
  static MoreGameButton& Popup(const AppData& app) {
    auto& popup = Make<MoreGamesPopupDialog>("MoreGamesPopupDialog");
    popup.BuildGameList(app);
    return *popup.moreGameButton;
  }

  // The cross-promotion events sent: app, promotion type, destination.
  static std::vector<std::vector<std::string>> CrossPromos() {
    // Each event is copied in the loop because looking up a parameter with [] may add a missing
    // key, and that should not change the recorded events.
    std::vector<std::vector<std::string>> sent;
    for (auto event : Analytics()->events)
      if (event.name == "LogCrossPromo")
        sent.push_back({event.parameters["app"], event.parameters["promoType"], event.parameters["Destination"]});
    return sent;
  }

  platform::RecordingAppInvestigator* platform_ = nullptr;
};

TEST_F(MoreGamesTileTest, ThePopupHasATileForEachSiblingOfTheRunningAppOnly) {
  MoreGameButton& tile = Popup(Sibling("Keno"));
  std::vector<std::string> ids;
  for (const MoreGameButton::Tile& each : tile.tiles) ids.push_back(each.appId);
  EXPECT_EQ(ids, (std::vector<std::string>{"tresmonte_spin", "tresmonte_vl", "tresmonte_glm", "tresmonte_keno",
                                           "tresmonte_ombrisk", "tresmonte_corlith", "tresmonte_brasswell"}));
}

TEST_F(MoreGamesTileTest, TheOfferedAppsTileShowsAndTheTileGlowAndDownloadEachOpenTheAppOrItsStorePage) {
  const AppData& keno = Sibling("Keno");
  MoreGameButton& tile = Popup(keno);
  for (const MoreGameButton::Tile& each : tile.tiles) EXPECT_EQ(each.object->ActiveSelf(), each.appId == keno.APIAppName);
  ASSERT_NE(tile.button, nullptr);
  EXPECT_EQ(tile.button, tile.Object().FindInSubtree("MoreGameTileKeno")->GetComponent<engine::Button>());
  EXPECT_TRUE(tile.glowButton->Object().ActiveSelf());

  tile.button->onClick.Raise();
  // The app counts as installed from here on, after the first press. That press must therefore
  // report "Store" and the next two "App", which shows that the platform is asked at each press.
  platform_->installed.insert(keno.AndroidBundleId);
  tile.glowButton->onClick.Raise();
  tile.downloadButton->onClick.Raise();
  EXPECT_EQ(CrossPromos(), (std::vector<std::vector<std::string>>{{"Keno", "ProfileDialog", "Store"},
                                                                 {"Keno", "ProfileDialog", "App"},
                                                                 {"Keno", "ProfileDialog", "App"}}));
  EXPECT_EQ(platform_->opened, std::vector<std::string>(3, "com.tresmonte.keno"));
}

TEST_F(MoreGamesTileTest, AnAppWithoutATileShowsNoneAndBindsNothing) {
  // A copy of a real sibling with a changed API name, so the tile lookup is the one thing that can
  // fail.
  AppData stranger = Sibling("Keno");
  stranger.APIAppName = "someone_else";
  MoreGameButton& tile = Popup(stranger);
  for (const MoreGameButton::Tile& each : tile.tiles) EXPECT_FALSE(each.object->ActiveSelf());
  EXPECT_EQ(tile.button, nullptr);
  EXPECT_FALSE(tile.glowButton->Object().ActiveSelf());
  tile.glowButton->onClick.Raise();
  tile.downloadButton->onClick.Raise();
  EXPECT_TRUE(CrossPromos().empty());
  EXPECT_TRUE(platform_->opened.empty());
}

}  // namespace
