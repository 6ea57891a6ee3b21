/*
 * Tests the games page from its pure helpers up to whole builds. The favourite and last-played
 * tests call static functions on tables of cases, the latter under a fixed clock. The page tests
 * wire a small scene by hand, feed the remote configuration and login events, let frames pass so
 * the build routine can advance, and then read the row's buttons and texts. The services involved
 * hold static state, so the fixture resets them around each test.
 */
#include "lobby/games_setup.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/app_investigator_bridge.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/image.h"
#include "engine/prefab.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "shell/addressable_utilities.h"
#include "shell/app_constants.h"

namespace {

// Fills just the fields GetFavApp compares, plus the name that identifies the winner.
CrossPlayAppStats Stats(const std::string& app, const std::string& hands, const std::string& biggest) {
  CrossPlayAppStats stats;
  stats.kw_app = app;
  stats.hands_played = hands;
  stats.biggest_win = biggest;
  return stats;
}

TEST(GamesSetupFavourite, MostHandsWinsThenTheBiggestWinThenTheFirstInTheReply) {
  struct Case {
    const char* what;
    std::vector<CrossPlayAppStats> stats;
    std::optional<std::string> favourite;
  };
  const std::vector<Case> cases{
      {"more hands beat a bigger win", {Stats("a", "900", "50"), Stats("b", "1200", "10")}, "b"},
      {"equal hands: the bigger win", {Stats("a", "500", "10"), Stats("b", "500", "70"), Stats("c", "20", "900")}, "b"},
      {"equal in both: the first", {Stats("a", "500", "70"), Stats("b", "500", "70")}, "a"},
      {"a text that is no number counts as 0", {Stats("a", "many", "1"), Stats("b", "3", "0")}, "b"},
      {"no statistics: none", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto favourite = GamesSetup::GetFavApp(c.stats);
    EXPECT_EQ(favourite ? std::optional<std::string>(favourite->kw_app) : std::nullopt, c.favourite) << c.what;
  }
}

// The shifted clock is UTC minus seven hours, whatever the device's own zone.
TEST(GamesSetupLastPlayed, ReadsTodayWithinADayOfTheShiftedClockElseWholeDays) {
  // 15:00 UTC is 08:00 in the shifted clock.
  engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{15});
  struct Case {
    const char* text;
    const char* shown;
  };
  // The device's own offset is varied over a wide range while the fixed instant stays put; the
  // same answers must come out each time.
  for (const auto offset : {std::chrono::hours{0}, std::chrono::hours{14}, std::chrono::hours{-11}}) {
    engine::Clock::SetLocalOffset(offset);
    // The shifted clock reads 4 March 08:00. Hence 3 March 09:00 is 23 hours back and under a day,
    // while 25 February 08:00 is exactly seven days. The cases mix the space and "T" separators,
    // as both must parse.
    for (const Case& c : {Case{"2026-03-03 09:00:00", "Today"},  // 23 hours before
                          Case{"2026-03-02T09:00:00", "1 Days Ago"},  // 47 hours
                          Case{"2026-02-25 08:00:00", "7 Days Ago"}, Case{"yesterday", ""}, Case{"", ""}})
      EXPECT_EQ(Profile::GameButton::GetLastPlayed(c.text), c.shown) << c.text << " at " << offset.count() << " h";
  }
  // The fixed time and offset are global, so they are undone for the tests that follow.
  engine::Clock::Reset();
}

// A page of the first variant with its statistics texts and captions, over a bridge that lists
// three sibling apps, and a button template that is only a button.
class GamesPageTest : public engine::UiTest {
protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::StoredSettings::UseInMemory();
    // Runs before the bridge is created, because the reset also covers the bridge's static state.
    ResetAll();
    auto& bridge = engine::CreateObject("Bridge").AddComponent<AppInvestigatorBridge>();
    // Capital's service name carries an upper-case "Keno" on purpose, to show that the keno layout
    // depends on the lower-case spelling.
    bridge.appData = {App("Keno", "tresmonte_keno"), App("Spin", "tresmonte_spin"), App("Capital", "tresmonte_Keno")};
  }
  void TearDown() override {
    UiTest::TearDown();
    ResetAll();
  }
  static void ResetAll() {
    AppConstants::ResetForTests();
    RemoteConfigManager::ResetForTests();
    AppInvestigatorBridge::ResetForTests();
    AddressableUtilities::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
  }
  // One name serves as the remote list's key and as the button's "Game" suffix; the service name
  // is separate because the keno check reads that one.
  static AppData App(const std::string& name, const std::string& apiName) {
    AppData app;
    app.RemoteConfigName = name;
    app.AppConstantsName = name;
    app.AndroidBundleId = "com.tresmonte." + name;
    app.APIAppName = apiName;
    return app;
  }
  static engine::Text& Text(engine::SceneObject& page, const std::string& name) {
    return engine::AddUiChild(page, name).AddComponent<engine::Text>();
  }
  GamesSetup& MakePage() {
    engine::SceneObject& page = engine::AddUiChild(MakeCanvas(), "GamesPage");
    // Kept inactive while its fields are wired, so OnEnable does not start a build on a page
    // without a row or template. Tests that need a build activate it themselves.
    page.SetActive(false);
    auto& setup = page.AddComponent<GamesSetup>();
    setup.handsDrawn = &Text(page, "HandsDrawn");
    setup.handsWon = &Text(page, "HandsWon");
    setup.biggestWin = &Text(page, "BiggestWin");
    setup.handsDealtLabel = &Text(page, "HandsDealtLabel");
    setup.handsWonLabel = &Text(page, "HandsWonLabel");
    setup.royalFlushColumn = &engine::AddUiChild(page, "RoyalColumn");
    setup.gameStats = &engine::AddUiChild(page, "Stats");
    setup.loginMessage = &engine::AddUiChild(page, "Message");
    // The label is a child of the message object, which is where ToggleLoginMessage searches for
    // it.
    Text(*setup.loginMessage, "MessageText");
    setup.gameRow = &engine::AddUiChild(page, "Row");
    setup.gameRow->AddComponent<GameButtonRow>();
    // The button has no tab image, layout element or children, so selecting it also exercises the
    // null checks, and no selected icon is looked up.
    setup.gameTemplate = std::make_shared<engine::Prefab>("Button", [](engine::SceneObject& parent) -> engine::SceneObject& {
      engine::SceneObject& button = engine::AddUiChild(parent, "GameButton");
      button.AddComponent<engine::Image>();
      button.AddComponent<engine::Button>();
      button.AddComponent<Profile::GameButton>();
      return button;
    });
    return setup;
  }
  static std::vector<std::string> Names(const GamesSetup& page) {
    std::vector<std::string> names;
    for (int k = 0; k < page.gameRow->ChildCount(); ++k)
      if (!page.gameRow->Child(k).IsDestroyed()) names.push_back(page.gameRow->Child(k).Name());
    return names;
  }
};

TEST_F(GamesPageTest, TheKenoCaptionsFollowALowerCaseKenoInTheSelectedAppsName) {
  // The list's order differs from the bridge's, which shows that the list decides. "Gone" has no
  // record on the bridge.
  RemoteConfigManager::SetActivatedValues({{"cross_promo_profile",
                                            R"([{"Name": "Spin", "Active": true}, {"Name": "Keno", "Active": true},
                                                {"Name": "Capital", "Active": true}, {"Name": "Gone", "Active": true}])"}});
  // Online but without an account, no statistics are requested, so the buttons carry login
  // messages.
  FederatedUserSystem::SetOffline(false);
  GamesSetup& page = MakePage();
  page.Object().SetActive(true);
  Frames(5);
  ASSERT_EQ(Names(page), (std::vector<std::string>{"GameSpin", "GameKeno", "GameCapital"})) << "unknown names are left out";
  struct Case {
    int index;
    const char* dealtCaption;
    bool royals;
  };
  // Starts at 1 because the build has already selected button 0; returning to 0 last makes that
  // click a real change.
  for (const Case& c : {Case{1, "Games Played", false}, Case{2, "Hands Drawn", true}, Case{0, "Hands Drawn", true}}) {
    // Raises the engine button's own event, so the click passes through the game button and the
    // row as it would on screen.
    page.gameButtons[static_cast<std::size_t>(c.index)]->Object().GetComponent<engine::Button>()->onClick.Raise();
    EXPECT_EQ(page.handsDealtLabel->text, c.dealtCaption) << c.index;
    EXPECT_EQ(page.royalFlushColumn->ActiveSelf(), c.royals) << c.index;
    for (std::size_t k = 0; k < page.gameButtons.size(); ++k)
      EXPECT_EQ(page.gameButtons[k]->selected, static_cast<int>(k) == c.index);
  }
  // Signed out: the selected button's message stands in for the statistics from the next frame.
  Frames(1);
  // Update makes this switch, which is why a frame has to pass after the last click.
  EXPECT_FALSE(page.gameStats->ActiveSelf());
  EXPECT_TRUE(page.loginMessage->ActiveSelf());
  EXPECT_EQ(page.loginMessage->GetComponentInChildren<engine::Text>(true)->text,
            "Download these other exciting games and log in to see your stats!");
}

TEST_F(GamesPageTest, WithoutARemoteListTheBuiltInNamesAreListedInTheirOrder) {
  // Activating an empty set makes the configuration ready while the list itself is absent, which
  // is the case that uses the built-in names.
  RemoteConfigManager::SetActivatedValues({});
  GamesSetup& page = MakePage();
  page.Object().SetActive(true);
  Frames(5);
  // The built-in names start with Keno and list Spin later; the others are not on this bridge.
  EXPECT_EQ(Names(page), (std::vector<std::string>{"GameKeno", "GameSpin"}));
  // Here the list exists but has no active entry, so the result is an empty row rather than the
  // fallback names.
  RemoteConfigManager::SetActivatedValues({{"cross_promo_profile", R"([{"Name": "Keno", "Active": false}])"}});
  FederatedUserSystem::OnLoginStateChange().Raise();
  Frames(5);
  EXPECT_TRUE(Names(page).empty()) << "a list with no active entry gives no buttons";
}

TEST_F(GamesPageTest, ShowsStatisticsWithSeparatorsAndZeroForTextsThatAreNoNumbers) {
  GamesSetup& page = MakePage();
  // The page is still inactive, as SetStats needs just the text pointers. The level text is not
  // wired, so this call also passes through a null text.
  page.SetStats("1234", "x", "1234.5", "7", "", "ignored", "ignored");
  EXPECT_EQ(page.handsDrawn->text, "1,234");
  EXPECT_EQ(page.handsWon->text, "0");
  EXPECT_EQ(page.biggestWin->text, "$1,234.50");
}

TEST_F(GamesPageTest, ANewBuildStopsTheEarlierOneSoEachAppHasOneButton) {
  GamesSetup& page = MakePage();
  page.Object().SetActive(true);
  Frames(3);
  // Remote configuration is not ready: both builds wait; the later one replaces the first.
  FederatedUserSystem::OnLoginStateChange().Raise();
  Frames(3);
  // Neither build can get past its wait for the configuration, so no button exists yet.
  EXPECT_TRUE(Names(page).empty());
  RemoteConfigManager::SetActivatedValues({{"cross_promo_profile", R"([{"Name": "Keno", "Active": true},
                                                                       {"Name": "Spin", "Active": true}])"}});
  Frames(5);
  EXPECT_EQ(Names(page), (std::vector<std::string>{"GameKeno", "GameSpin"}));
  // Checks the page's own list as well as the row, since a leftover first build would add its
  // buttons to both.
  EXPECT_EQ(page.gameButtons.size(), 2u);
  FederatedUserSystem::OnLoginStateChange().Raise();
  Frames(5);
  EXPECT_EQ(Names(page), (std::vector<std::string>{"GameKeno", "GameSpin"})) << "a rebuild starts from an empty row";
}

TEST_F(GamesPageTest, ABuildCutShortByHidingThePageRunsAgainWhenItShows) {
  GamesSetup& page = MakePage();
  page.Object().SetActive(true);
  Frames(3);
  // Hiding the page ends the build at its configuration wait, before it is marked as built.
  page.Object().SetActive(false);
  // The configuration arrives while the page is hidden; the row must stay empty, as nothing is
  // left running to use it.
  RemoteConfigManager::SetActivatedValues({{"cross_promo_profile", R"([{"Name": "Spin", "Active": true}])"}});
  Frames(3);
  EXPECT_TRUE(Names(page).empty());
  page.Object().SetActive(true);
  Frames(5);
  EXPECT_EQ(Names(page), std::vector<std::string>{"GameSpin"});
  // Hidden and shown again after a complete build: OnEnable finds it finished and leaves the row
  // alone.
  page.Object().SetActive(false);
  page.Object().SetActive(true);
  Frames(5);
  EXPECT_EQ(Names(page), std::vector<std::string>{"GameSpin"}) << "a finished build is kept";
}

}  // namespace
