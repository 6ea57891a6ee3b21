/*
 * Runs the cross-promotion manager, the installed-app bridge and the Android implementation
 * against fakes, with engine frames stepped by hand. Manager tests hand remote configuration a
 * JSON list, step until the waiting routine has run, then read the manager's static flags or the
 * dialog on screen. Those flags, the activated values and the dialog templates are process-wide,
 * so the fixture resets them around each test. The Android test needs no engine objects: it drives
 * the bridge through a recording activity and compares what was started with what was opened as a
 * URL.
 */
#include "lobby/cross_play_manager.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/app_investigator_bridge.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/more_games_popup_dialog.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/dialog_system.h"

namespace {

class CrossPlayTest : public ::testing::Test {
protected:
  // Objects made by an earlier test, the activated values and the manager's instance pointer would
  // otherwise carry over, and a leftover instance would make the next manager remove itself.
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    RemoteConfigManager::ResetForTests();
    DialogSystem::ResetForTests();
    CrossPlayManager::ResetForTests();
    AppInvestigatorBridge::ResetForTests();
  }
  void TearDown() override {
    engine::Engine::Reset();
    RemoteConfigManager::ResetForTests();
    DialogSystem::ResetForTests();
    CrossPlayManager::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
  }
  // Moves the engine on by sixtieths of a second. Routines wait for frames, so nothing a manager
  // starts can be expected before a step.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
};

TEST_F(CrossPlayTest, TheProfileTabShowsOnlyForAListWithAnActiveEntry) {
  struct Case {
    std::optional<std::string> list;
    bool enabled;
    std::size_t active;
  };
  // Lists that yield no active entry: none at all, one with only inactive entries, a JSON object
  // instead of an array, and text that is not JSON. The two-entry list counts 1 because A is
  // inactive.
  const std::vector<Case> cases{
      {std::nullopt, false, 0},
      {R"([{"Name": "A", "Active": false}])", false, 0},
      {R"([{"Name": "A", "Active": false}, {"Name": "B", "Active": true}])", true, 1},
      {R"({"Name": "A"})", false, 0},
      {"not json", false, 0},
  };
  for (const Case& c : cases) {
    // The manager reads its list once, so each case needs a fresh engine and fresh static flags.
    engine::Engine::Reset();
    CrossPlayManager::ResetForTests();
    // Makes configuration unready again. With the previous case's values still activated, the
    // manager would initialise in the first steps and the check for waiting would fail.
    RemoteConfigManager::ResetForTests();
    auto& manager = engine::CreateObject("CrossPlay").AddComponent<CrossPlayManager>();
    Step(2);
    EXPECT_FALSE(CrossPlayManager::IsInitialised()) << "waits for remote configuration";
    std::map<std::string, std::string> values;
    // A case without a list leaves the key out of the map, which differs from storing an empty
    // text under it.
    if (c.list) values["cross_promo_profile"] = *c.list;
    RemoteConfigManager::SetActivatedValues(values);
    Step(2);
    EXPECT_TRUE(CrossPlayManager::IsInitialised());
    EXPECT_EQ(CrossPlayManager::ProfileEnabled(), c.enabled) << c.list.value_or("(none)");
    EXPECT_EQ(manager.GetActiveProfileCrossPromo().size(), c.active) << c.list.value_or("(none)");
  }
}

TEST_F(CrossPlayTest, ASecondManagerRemovesItself) {
  auto& first = engine::CreateObject("First").AddComponent<CrossPlayManager>();
  // Held by its scene object, which outlives the component: a reference to the second manager
  // would dangle once it removes itself.
  engine::SceneObject& second = engine::CreateObject("Second");
  second.AddComponent<CrossPlayManager>();
  Step(2);
  EXPECT_EQ(CrossPlayManager::Instance(), &first);
  EXPECT_EQ(second.GetComponent<CrossPlayManager>(), nullptr);
}

TEST_F(CrossPlayTest, ThePopupOffersTheFirstActiveAppThatIsNotInstalled) {
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<MoreGamesPopupDialog>();
  auto& bridge = engine::CreateObject("Bridge").AddComponent<AppInvestigatorBridge>();
  // The remote list carries only names; this table supplies the package id that the installed
  // check asks about.
  bridge.appData = {{"Keno", "com.maker.keno"}, {"Spin", "com.maker.spin"}};
  // The set holds the installed packages, so Keno is passed over although it comes first in the
  // list, and Spin is offered.
  bridge.appInvestigator = std::make_unique<platform::RecordingAppInvestigator>(std::set<std::string>{"com.maker.keno"});
  RemoteConfigManager::SetActivatedValues(
      {{"cross_promo_popup", R"([{"Name": "Keno", "Active": true}, {"Name": "Spin", "Active": true}])"}});
  CrossPlayManager::CheckForCrossPlayPopup();
  // The popup is queued, not opened in the call, so it is looked for only after some frames.
  Step(5);
  auto* popup = DialogSystem::Find<MoreGamesPopupDialog>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->app.RemoteConfigName, "Spin");
}

// Covers both ways of having no answer: first no bridge object exists, then one exists without an
// investigator assigned here. Opening an app in that state must also return normally.
TEST_F(CrossPlayTest, TheDesktopFindsNothingInstalledAndABridgeWithoutAnImplementationAnswersFalse) {
  EXPECT_FALSE(AppInvestigatorBridge::IsPackageInstalled("com.maker.keno"));
  engine::CreateObject("Bridge").AddComponent<AppInvestigatorBridge>();
  Step(1);
  EXPECT_FALSE(AppInvestigatorBridge::IsPackageInstalled("com.maker.keno"));
  AppInvestigatorBridge::OpenAppOrStorePage("com.maker.keno");
}

// The Android runtime as the bridge sees it: a package manager with some launch intents.
class FakeActivity : public platform::AndroidActivity {
public:
  // An empty result stands for a package without a launch intent, as Android's package manager
  // answers null for one.
  std::optional<LaunchIntent> GetLaunchIntentForPackage(const std::string& packageId) override {
    if (!installed.contains(packageId)) return std::nullopt;
    return LaunchIntent{packageId};
  }
  void StartActivity(const LaunchIntent& intent) override { started.push_back(intent.packageId); }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }

  std::set<std::string> installed{"com.maker.keno"};
  std::vector<std::string> started, urls;
};

// Keno is in the fake's installed set and Spin is not, so the same call starts the first and falls
// back to a store URL for the second.
TEST_F(CrossPlayTest, AndroidStartsAnInstalledAppAndOpensTheStorePageOfAMissingOne) {
  FakeActivity activity;
  platform::AppInvestigatorBridgeAndroid android([&activity] { return &activity; });
  using Answer = platform::AppInvestigatorPlatformBridge::Answer;
  EXPECT_EQ(android.IsPackageInstalled("com.maker.keno"), Answer::Installed);
  EXPECT_EQ(android.IsPackageInstalled("com.maker.spin"), Answer::NotInstalled);
  android.OpenAppOrStorePage("com.maker.keno");
  android.OpenAppOrStorePage("com.maker.spin");
  // Asking for the store page directly skips the installed check: Keno's page opens although Keno
  // could be started, which is why its URL comes second in the list.
  android.OpenStorePage("com.maker.keno");
  EXPECT_EQ(activity.started, std::vector<std::string>{"com.maker.keno"});
  EXPECT_EQ(activity.urls,
            (std::vector<std::string>{"market://details?id=com.maker.spin", "market://details?id=com.maker.keno"}));

  // A null activity has an answer of its own, distinct from NotInstalled, so a caller can tell
  // "cannot ask" from "asked and absent".
  platform::AppInvestigatorBridgeAndroid missing([] { return static_cast<platform::AndroidActivity*>(nullptr); });
  EXPECT_EQ(missing.IsPackageInstalled("com.maker.keno"), Answer::EntryPointMissing);
}

}  // namespace
