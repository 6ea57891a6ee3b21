/*
 * Runs the profile dialogs inside a real UI fixture and checks what a player would see: tab
 * labels, pictures, layout, open page, statistics and captions. The tab cases share one path:
 * features are set, the cross-promotion manager lets the preloader fetch the tab pictures, and the
 * dialog's bar builds its tabs once those are in. Much of the state involved is static and
 * outlives a scene, so the fixture resets it on both sides of each test. Work spread over frames
 * moves on only when a test steps them, so the order of set-up calls and frame steps matters
 * throughout.
 */
#include "lobby/profile_dialogs.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/content.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/prefab.h"
#include "engine/rect_transform.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/ui_test_fixture.h"
#include "lobby/cross_play_manager.h"
#include "lobby/dialog_addressable_preloader.h"
#include "scenes/profile_dialog_templates.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "shell/addressable_utilities.h"
#include "shell/app_constants.h"

namespace {

// One active sibling entry is enough to bring up the Games tab; TurnOn passes this list as remote
// configuration.
constexpr const char* kSiblingList = R"([{"Name": "Keno", "Active": true}])";

// Everything defaults to off, so a case names just what it turns on. Profile and Friends have no
// switch here because their tabs appear even with `{}`.
struct Features {
  bool vip = false;
  bool achievements = false;
  bool games = false;
};

// The packaged version-3 dialog over the packaged tab pictures, with the features a case turns on.
class ProfileTabsTest : public engine::UiTest {
protected:
  // The statics are cleared before content is initialised, so nothing left by an earlier test can
  // pass for a finished load. The dialog templates must be registered before OpenDialog can make a
  // prefab by name.
  void SetUp() override {
    UiTest::SetUp();
    engine::StoredSettings::UseInMemory();
    ResetAll();
    ASSERT_TRUE(engine::Content::InitializeNow());
    AddressableUtilities::Initialise();
    Frames(1);
    scenes::RegisterProfileDialogTemplates();
    // The sink captures this fixture, so it must be removed before the fixture goes away. It keeps
    // the message of whatever entry it is handed, without looking at the entry's level.
    logSink = engine::Log::AddSink([this](const engine::LogEntry& entry) { errors.push_back(entry.message); });
  }
  // The sink goes first, so nothing logged during the teardown reaches it.
  void TearDown() override {
    engine::Log::RemoveSink(logSink);
    UiTest::TearDown();
    ResetAll();
  }
  // Clears state held by classes rather than by scene objects. It is also called in the middle of
  // a test that runs several cases in one body.
  static void ResetAll() {
    AppConstants::ResetForTests();
    RemoteConfigManager::ResetForTests();
    CrossPlayManager::ResetForTests();
    DialogAddressablePreloader::ResetForTests();
    ProfileDialogV3::ResetForTests();
    AddressableUtilities::ResetForTests();
    Persistence::ResetForTests();
    FederatedUserSystem::ResetForTests();
  }

  // VIP is switched in two places, the app constants and the remote feature list; achievements
  // live only in the constants and games only in the remote values. The map is built afresh on
  // each call, so a feature that is off is simply absent from it.
  static void TurnOn(const Features& on) {
    AppConstants::Configure({.achievementsEnabled = on.achievements, .vipEnabled = on.vip});
    std::map<std::string, std::string> remote;
    if (on.vip) remote["enabled_features"] = R"(["vip_system"])";
    if (on.games) remote["cross_promo_profile"] = kSiblingList;
    RemoteConfigManager::SetActivatedValues(remote);
  }
  // The cross-promotion manager's set-up lets the preloader start.
  static void StartCrossPlay() { engine::CreateObject("CrossPlay").AddComponent<CrossPlayManager>(); }
  // Each call makes another object with its own preloader, which the duplicate test relies on.
  static DialogAddressablePreloader& Preloader() {
    return engine::CreateObject("Preloader").AddComponent<DialogAddressablePreloader>();
  }
  // Tests the condition before each frame, so one that already holds costs no frames, and gives up
  // after 120. The condition is evaluated once more for the result, so it must have no side
  // effects. A timeout returns false, hence the ASSERT_TRUE around the calls.
  static bool FramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 120 && !done(); ++i) Frames(1);
    return done();
  }
  // OnCreated is called by hand after instantiation. The bar may still be without tabs when this
  // returns, so callers step frames until loadedPages is set.
  ProfileDialogV3& OpenDialog() {
    engine::SceneObject& canvas = MakeCanvas("Dialogs");
    auto* dialog = engine::Prefab::Make("ProfileDialogV3")->Instantiate(canvas).GetComponent<ProfileDialogV3>();
    dialog->OnCreated();
    return *dialog;
  }
  static std::vector<std::string> TabLabels(const MenuPageSwapButtonsV3& bar) {
    std::vector<std::string> labels;
    for (const TabButtonV3* tab : bar.tabs) labels.push_back(tab->label->text);
    return labels;
  }
  // A tab without a picture yields an empty string rather than being skipped, so positions still
  // match the tabs and a missing picture shows up in the comparison.
  static std::vector<std::string> TabSprites(const MenuPageSwapButtonsV3& bar) {
    std::vector<std::string> names;
    for (const TabButtonV3* tab : bar.tabs) names.push_back(tab->selectedBackground ? tab->selectedBackground->name : "");
    return names;
  }
  // The name must exist in the dialog's subtree, as the result is dereferenced unchecked.
  static engine::SceneObject& Page(ProfileDialogV3& dialog, const std::string& name) {
    return *dialog.Object().FindInSubtree(name);
  }
  // Matches any part of a message. The list is not cleared between cases of one test, so a message
  // from an early case still counts in later ones.
  bool Logged(const std::string& text) const {
    for (const std::string& message : errors)
      if (message.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> errors;
  int logSink = -1;
};

// A picture's name gives the tab's position and the tab count. With only games on there are three
// tabs, and Games, the second, takes "2of3".
TEST_F(ProfileTabsTest, TheTabsFollowTheFeaturesOnAndTakeThePicturesOfTheirCount) {
  struct Case {
    Features on;
    std::vector<std::string> labels;
    std::vector<std::string> sprites;
  };
  const std::vector<Case> cases{
      {{}, {"Profile", "Friends"}, {"1of2", "2of2"}},
      {{.games = true}, {"Profile", "Games", "Friends"}, {"1of3", "2of3", "3of3"}},
      {{.vip = true, .achievements = true, .games = true},
       {"Profile", "Achievements", "Games", "Friends", "VIP"},
       {"1of5", "2of5", "3of5", "4of5", "5of5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.labels.size());
    // Repeats the part of SetUp that each case needs anew; otherwise the previous case's finished
    // preload and configuration would carry over.
    engine::Engine::Reset();
    ResetAll();
    ASSERT_TRUE(engine::Content::InitializeNow());
    AddressableUtilities::Initialise();
    Frames(1);
    TurnOn(c.on);
    StartCrossPlay();
    DialogAddressablePreloader& preloader = Preloader();
    ASSERT_TRUE(FramesUntil([&] { return preloader.PreloadProfileSpriteComplete; }));
    EXPECT_EQ(preloader.TotalTabSprites, c.labels.size());
    ProfileDialogV3& dialog = OpenDialog();
    MenuPageSwapButtonsV3& bar = *dialog.menuPageSwapButtons;
    ASSERT_TRUE(FramesUntil([&] { return bar.loadedPages; }));
    EXPECT_EQ(TabLabels(bar), c.labels);
    EXPECT_EQ(TabSprites(bar), c.sprites);
    // No page has been requested here, so the bar itself is expected to light its first tab.
    EXPECT_EQ(bar.background->SpriteName(), c.sprites.front());
    EXPECT_FALSE(Logged("More tabs than sprites"));
    // Laid out side by side across the bar, in order.
    for (std::size_t k = 1; k < bar.tabs.size(); ++k)
      EXPECT_GT(bar.tabs[k]->Object().Rect()->AnchoredPosition().x, bar.tabs[k - 1]->Object().Rect()->AnchoredPosition().x);
  }
}

// The preload finishes for two tabs, then two more features come on. The bar must end up with the
// four-tab set, "1of4" to "4of4", and the preloader's count must move from 2 to 4, instead of two
// tabs being left without pictures.
TEST_F(ProfileTabsTest, FeaturesSwitchedOnAfterThePreloadGetThePicturesOfTheNewCount) {
  TurnOn({});
  StartCrossPlay();
  DialogAddressablePreloader& preloader = Preloader();
  ASSERT_TRUE(FramesUntil([&] { return preloader.PreloadProfileSpriteComplete; }));
  ASSERT_EQ(preloader.TotalTabSprites, 2);

  TurnOn({.vip = true, .achievements = true});
  ProfileDialogV3& dialog = OpenDialog();
  MenuPageSwapButtonsV3& bar = *dialog.menuPageSwapButtons;
  ASSERT_TRUE(FramesUntil([&] { return bar.loadedPages; }));
  EXPECT_EQ(TabLabels(bar), (std::vector<std::string>{"Profile", "Achievements", "Friends", "VIP"}));
  EXPECT_EQ(TabSprites(bar), (std::vector<std::string>{"1of4", "2of4", "3of4", "4of4"}));
  EXPECT_EQ(preloader.TotalTabSprites, 4);
  EXPECT_FALSE(Logged("More tabs than sprites"));
}

// The cross-promotion manager is deliberately started late, which holds the bar in its loading
// state long enough to inspect it.
TEST_F(ProfileTabsTest, OpenedOnFriendsWhileThePicturesLoadItShowsTheSpinnerThenFriends) {
  TurnOn({.games = true});
  DialogAddressablePreloader& preloader = Preloader();
  ProfileDialogV3& dialog = OpenDialog();
  // The page is requested before any tab exists; the routine has to hold the request until the
  // tabs are ready.
  engine::Engine::Instance().StartRoutine(dialog.SelectPage(ProfilePage::Friends));
  Frames(5);
  MenuPageSwapButtonsV3& bar = *dialog.menuPageSwapButtons;
  EXPECT_FALSE(preloader.PreloadProfileSpriteComplete) << "the preloader waits for the cross-promotion set-up";
  EXPECT_TRUE(bar.loading->ActiveSelf());
  EXPECT_FALSE(bar.content->interactable);
  EXPECT_EQ(bar.content->alpha, 0.0f);
  EXPECT_TRUE(bar.tabs.empty());
  EXPECT_FALSE(Page(dialog, "FriendsPage").ActiveSelf());

  StartCrossPlay();
  ASSERT_TRUE(FramesUntil([&] { return bar.loadedPages; }));
  // The waiting SelectPage routine advances with the frames, so it gets two more to notice the
  // tabs and open Friends.
  Frames(2);
  EXPECT_FALSE(bar.loading->ActiveSelf());
  EXPECT_TRUE(bar.content->interactable);
  EXPECT_EQ(bar.content->alpha, 1.0f);
  EXPECT_TRUE(Page(dialog, "FriendsPage").ActiveSelf());
  EXPECT_FALSE(Page(dialog, "ProfilePage").ActiveSelf());
  EXPECT_EQ(bar.background->SpriteName(), "3of3");

  // A press selects its page and is remembered while the dialog is open; pressing it again keeps it.
  TabButtonV3* profileTab = bar.tabs.front();
  profileTab->Object().GetComponent<engine::Button>()->onClick.Raise();
  profileTab->Object().GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_EQ(ProfileDialogV3::OpenPage(), ProfilePage::Profile);
  EXPECT_TRUE(Page(dialog, "ProfilePage").ActiveSelf());
  EXPECT_FALSE(Page(dialog, "FriendsPage").ActiveSelf());
  EXPECT_TRUE(profileTab->labelSelected->Object().ActiveSelf());
  EXPECT_EQ(bar.background->SpriteName(), "1of3");
  EXPECT_EQ(ProfileDialogV3::Instance(), &dialog);

  // Disabling the dialog, without destroying it, must already clear both the remembered page and
  // the instance.
  dialog.Object().SetActive(false);
  EXPECT_EQ(ProfileDialogV3::OpenPage(), ProfilePage::Closed);
  EXPECT_EQ(ProfileDialogV3::Instance(), nullptr);
}

// Six tabs meet two layout entries, so the last one, {4, 100, 110, 18}, applies: start offset,
// size, distance and font size. The sixth tab has index 5 and lands at 4 + 5 * 110 = 554, with
// width 100 and font size 18.
TEST_F(ProfileTabsTest, MoreTabsThanTheLayoutDataKnowsTakeTheWidestLayout) {
  engine::SceneObject& bar = engine::AddUiChild(MakeCanvas(), "Bar");
  auto& spacer = bar.AddComponent<ProfileTabSpacer>();
  spacer.tabData = {{10, 300, 320, 30}, {4, 100, 110, 18}};
  for (int k = 0; k < 6; ++k) {
    engine::SceneObject& tab = engine::AddUiChild(bar, "Tab" + std::to_string(k));
    engine::AddUiChild(tab, "Label").AddComponent<engine::Text>();
  }
  spacer.Sort();
  EXPECT_TRUE(Logged("No tab layout for 6 tabs"));
  const engine::RectTransform& last = *bar.Child(5).Rect();
  EXPECT_FLOAT_EQ(last.AnchoredPosition().x, 4 + 5 * 110);
  EXPECT_FLOAT_EQ(last.AnchoredPosition().y, -290);
  EXPECT_FLOAT_EQ(last.SizeDelta().x, 100);
  EXPECT_EQ(bar.Child(5).Child(0).GetComponent<engine::Text>()->fontSize, 18);
}

// The duplicate must give way at once: both checks run before another frame is stepped. The first
// preloader must still finish, with all five pictures.
TEST_F(ProfileTabsTest, ASecondPreloaderLeavesTheFirstRegisteredAndRemovesItself) {
  TurnOn({.vip = true, .achievements = true, .games = true});
  StartCrossPlay();
  DialogAddressablePreloader& first = Preloader();
  DialogAddressablePreloader& second = Preloader();
  EXPECT_EQ(DialogAddressablePreloader::Instance(), &first);
  EXPECT_TRUE(second.IsDestroyed());
  ASSERT_TRUE(FramesUntil([&] { return first.PreloadProfileSpriteComplete; }));
  EXPECT_EQ(first.TotalTabSprites, 5);
  EXPECT_EQ(DialogAddressablePreloader::Instance(), &first);
}

// The biggest win is stored in cents, so 123456 reads "$1,234.56" and zero still shows both
// decimals.
TEST_F(ProfileTabsTest, StatisticsShowSeparatorsAndBiggestWinsInDollarsAndCents) {
  struct Case {
    std::int64_t hands, biggest;
    const char* handsText;
    const char* biggestText;
  };
  for (const Case& c : {Case{1234, 123456, "1,234", "$1,234.56"}, Case{0, 0, "0", "$0.00"}}) {
    // The reference reaches the shared user, so these values are what Fill reads.
    UserData& user = FederatedUserSystem::GetUser();
    user.handsPlayed = c.hands;
    user.biggestWin = c.biggest;
    user.royalFlush = 1234;
    engine::SceneObject& block = engine::CreateObject("Stats");
    auto& stats = block.AddComponent<UserStats>();
    stats.handsDealt = &block.AddComponent<engine::Text>();
    stats.biggestWin = &engine::AddUiChild(block, "Biggest").AddComponent<engine::Text>();
    stats.royalFlushes = &engine::AddUiChild(block, "Royals").AddComponent<engine::Text>();
    // handsWon and level are left null, so this also covers Fill with missing texts.
    stats.Fill();
    EXPECT_EQ(stats.handsDealt->text, c.handsText);
    EXPECT_EQ(stats.biggestWin->text, c.biggestText);
    EXPECT_EQ(stats.royalFlushes->text, "1234") << "royal flushes without separators";
  }
}

TEST_F(ProfileTabsTest, TheManageButtonSwapsPagesAndEnablingStartsOnTheProfile) {
  engine::SceneObject& root = engine::AddUiChild(MakeCanvas(), "Root");
  engine::SceneObject& profile = engine::AddUiChild(root, "Profile");
  engine::SceneObject& manage = engine::AddUiChild(root, "Manage");
  auto& manageButton = engine::AddUiChild(root, "ManageButton").AddComponent<engine::Button>();
  auto& backButton = engine::AddUiChild(root, "BackButton").AddComponent<engine::Button>();
  // The root is inactive while the component is added and wired, so enabling first happens with
  // all four fields set.
  root.SetActive(false);
  auto& switcher = root.AddComponent<ManageAccountButton>();
  switcher.profilePage = &profile;
  switcher.managePage = &manage;
  switcher.manageButton = &manageButton;
  switcher.backButton = &backButton;
  root.SetActive(true);
  Frames(1);
  manageButton.onClick.Raise();
  EXPECT_TRUE(manage.ActiveSelf());
  EXPECT_FALSE(profile.ActiveSelf());
  // The same button toggles, so a second press leads back to the profile.
  manageButton.onClick.Raise();
  EXPECT_TRUE(profile.ActiveSelf());
  EXPECT_FALSE(manage.ActiveSelf());
  // Leaves the account page showing, so that re-enabling has something to undo.
  manageButton.onClick.Raise();
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_TRUE(profile.ActiveSelf());
  EXPECT_FALSE(manage.ActiveSelf());
}

}  // namespace

namespace {

// Nobody has signed in after the reset, so the offer is shown, with the configured amount written
// without a separator.
TEST_F(ProfileTabsTest, ASignedOutPlayerIsOfferedTheFirstSignInAward) {
  AppConstants::Configure({.facebookFirstTimeLoginAward = 2500});
  EXPECT_EQ(ProfileDialog::UserMessageText(), "2500 FREE COINS WITH FIRST LOGIN!");
}

}  // namespace

namespace {

// The VIP page is requested in both rounds. Without VIP the three-tab set is in use and the
// request must open no VIP page; with it the set has four tabs and the page shows.
TEST_F(ProfileTabsTest, VersionTwoUsesItsVipTabSetOnlyWhileVipIsOn) {
  for (const bool vip : {false, true}) {
    SCOPED_TRACE(vip);
    TurnOn({.vip = vip});
    engine::SceneObject& canvas = MakeCanvas("Dialogs");
    auto* dialog = engine::Prefab::Make("ProfileDialogV2")->Instantiate(canvas).GetComponent<ProfileDialogV2>();
    dialog->OnCreated();
    engine::Engine::Instance().StartRoutine(dialog->SelectPage(ProfilePage::VIP));
    Frames(3);
    const MenuPageSwapButtons& bar = *dialog->menuPageSwapButtons;
    EXPECT_EQ(bar.vipActive, vip);
    EXPECT_EQ(bar.menuPages.size(), vip ? 4u : 3u);
    for (const TabButton* tab : bar.vipMenuPages) EXPECT_EQ(tab->Object().ActiveSelf(), vip);
    for (const TabButton* tab : bar.nonVipMenuPages) EXPECT_EQ(tab->Object().ActiveSelf(), !vip);
    EXPECT_EQ(dialog->Object().FindInSubtree("VIPPage")->ActiveSelf(), vip) << "no VIP tab, no VIP page";
    // The frame lets the destruction go through before the next round builds its own dialog.
    dialog->Object().Destroy();
    Frames(1);
  }
}

// The app type is set before the dialog opens, so the captions are already chosen for keno when it
// starts. No preloader is made, so the statistics block is checked independently of the tab
// pictures.
TEST_F(ProfileTabsTest, AKenoAppsProfileCountsGamesAndHasNoRoyalFlushes) {
  AppConstants::Configure({.app = AppType::Keno});
  ProfileDialogV3& dialog = OpenDialog();
  engine::Engine::Instance().StartRoutine(dialog.SelectPage(ProfilePage::Profile));
  Frames(3);
  EXPECT_EQ(dialog.Object().FindInSubtree("StatHandsDealtCaption")->GetComponent<engine::Text>()->text, "Games Played:");
  EXPECT_EQ(dialog.Object().FindInSubtree("StatHandsWonCaption")->GetComponent<engine::Text>()->text, "Games Won:");
  EXPECT_FALSE(dialog.Object().FindInSubtree("StatRoyalFlushes")->ActiveSelf());
}

}  // namespace
