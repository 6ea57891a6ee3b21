/*
 * Checks the lobby's news and banners by building them as the app does, running frames and reading
 * the resulting objects. The first fixture feeds AnnouncementsManager through remote configuration
 * and stored settings, then looks for the dialog in DialogSystem and closes it by its own button.
 * The second loads a scene built by AddLobbyAlerts and drives the two banners through their static
 * instances. Much of the state is static or stored, so each fixture has to set it up before the
 * code under test reads it, and the frame counts leave time for loading and tweens.
 */
#include "scenes/lobby_alerts.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/clock.h"

#include "economy/daily_bonus_system.h"
#include "economy/purchase_dialog.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/content.h"
#include "engine/engine_test_fixture.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/announcements_dialog.h"
#include "lobby/announcements_manager.h"
#include "lobby/base_notification.h"
#include "lobby/game_menu.h"
#include "platform/device_info.h"
#include "scenes/dialog_templates.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/addressable_utilities.h"
#include "shell/dialog_system.h"

namespace {

// One type is in capitals and the other matches no icon, so a single record covers both the
// case-blind match and the fallback. The timestamp of 6 counts as newer for a player who has seen
// 0.
constexpr const char* kTwoItems =
    R"({"timestamp": 6, "contents": [{"iconType": "COINS", "description": "Double coins"},
                                     {"iconType": "unheard-of", "description": "Something new"}]})";

// The lobby's news through the app's dialog manager and the announcements dialog's own template.
class AnnouncementsTest : public engine::EngineTest {
protected:
  // The order matters: static state is cleared first, the templates are registered before the
  // dialog is loaded by name, and the manager comes last, so that everything it opens through is
  // already there.
  void SetUp() override {
    EngineTest::SetUp();
    Reset();
    engine::StoredSettings::UseInMemory();
    scenes::RegisterDialogTemplates();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    AddressableUtilities::Initialise();
    Frames(3);
    DialogSystem::Instance()->LoadDialogsAsync({ComponentReferenceDialog("AnnouncementsDialog")});
    Frames(5);
    // The start-up set counts as loaded, so pushes do not wait for it in real time.
    DialogSystem::appStartDialogsInitialised = true;
    manager = &engine::CreateObject("News").AddComponent<AnnouncementsManager>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    Reset();
  }
  // These systems keep static state that outlives the scene objects, so it is cleared both before
  // and after a test. Passing nullopt drops the network override instead of forcing a value.
  static void Reset() {
    DialogSystem::ResetForTests();
    RemoteConfigManager::ResetForTests();
    AddressableUtilities::ResetForTests();
    DailyBonusSystem::ResetForTests();
    platform::DeviceInfo::SetNetworkReachableForTests(std::nullopt);
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  // Remote configuration as fetched: the feature list and the publication (none when empty).
  static void Remote(bool featureOn, const std::string& record) {
    // A key is left out, not set to an empty value, when the feature is off or there is no record;
    // this way the manager meets a configuration that lacks it.
    std::map<std::string, std::string> values;
    if (featureOn) values["enabled_features"] = R"(["announcements"])";
    if (!record.empty()) values["announcement"] = record;
    RemoteConfigManager::SetActivatedValues(values);
  }
  // Writes both values on every call, so a row of a table does not inherit what the row before it
  // recorded.
  static void Player(int session, int seen) {
    engine::StoredSettings::SetInt("session", session);
    engine::StoredSettings::SetInt("lastAnnouncementTimestamp", seen);
  }
  // Runs 20 frames before looking, so null means that nothing opened in that time, not merely that
  // it had not opened yet.
  static AnnouncementsDialog* Shown() {
    Frames(20);
    return DialogSystem::Find<AnnouncementsDialog>();
  }
  // Goes through the real button and gives the exit tween 30 frames. The assertion ends only this
  // helper when it fails; the calling test carries on.
  static void Close(AnnouncementsDialog& dialog) {
    dialog.closeButton->onClick.Raise();
    Frames(30);
    ASSERT_EQ(DialogSystem::Find<AnnouncementsDialog>(), nullptr);
  }
  // A missing key reads as 0, the same as a player who has seen nothing.
  static int Seen() { return engine::StoredSettings::GetInt("lastAnnouncementTimestamp", 0); }

  AnnouncementsManager* manager = nullptr;
};

TEST_F(AnnouncementsTest, ByItselfItOpensOnceAPublicationIsNewerFromTheSecondSessionOn) {
  struct Case {
    const char* name;
    int session, seen;
    bool featureOn;
    const char* record;
    bool shown;
  };
  // The last three rows fix the comparison as strictly greater: with 5 seen, record 5 stays closed
  // and record 6 opens, and with 7 seen, record 6 stays closed. The rows above them each have one
  // reason to stay closed, though a timestamp of 6 would be new to a player who has seen 0.
  const Case cases[] = {
      {"first session", 1, 0, true, R"({"timestamp": 6, "contents": []})", false},
      {"feature off", 2, 0, false, R"({"timestamp": 6, "contents": []})", false},
      {"no record", 2, 0, true, "", false},
      {"unreadable record", 2, 0, true, R"({"timestamp": "six"})", false},
      {"seen 5, record 5", 2, 5, true, R"({"timestamp": 5, "contents": [{"iconType": "info"}]})", false},
      {"seen 5, record 6", 2, 5, true, R"({"timestamp": 6, "contents": [{"iconType": "info"}]})", true},
      {"seen 7, record 6", 3, 7, true, R"({"timestamp": 6, "contents": [{"iconType": "info"}]})", false},
  };
  for (const Case& c : cases) {
    Player(c.session, c.seen);
    Remote(c.featureOn, c.record);
    AnnouncementsManager::ShowAnnouncement(false);
    AnnouncementsDialog* dialog = Shown();
    ASSERT_EQ(dialog != nullptr, c.shown) << c.name;
    if (!dialog) continue;
    // The dialog has to be gone before the next row, or that row would find this one's dialog
    // still open.
    Close(*dialog);
    EXPECT_EQ(Seen(), 6) << c.name;
  }
}

TEST_F(AnnouncementsTest, EachItemGetsACellWithTheIconItsTypeNamesInAnyCase) {
  Player(2, 0);
  Remote(true, kTwoItems);
  AnnouncementsManager::ShowAnnouncement(false);
  AnnouncementsDialog* dialog = Shown();
  ASSERT_NE(dialog, nullptr);
  // Copies are numbered from 1 in the order of the record, and the sibling order checked below is
  // the order in which the column lays them out.
  engine::SceneObject* first = dialog->Object().FindInSubtree("AnnouncementCell1");
  engine::SceneObject* second = dialog->Object().FindInSubtree("AnnouncementCell2");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_LT(first->SiblingIndex(), second->SiblingIndex());
  const auto* firstCell = first->GetComponent<AnnouncementsCellHandler>();
  const auto* secondCell = second->GetComponent<AnnouncementsCellHandler>();
  EXPECT_EQ(firstCell->descriptionText()->text, "Double coins");
  EXPECT_EQ(firstCell->iconImage()->SpriteName(), "announcement_coins");
  // An unknown type keeps the template's own icon.
  EXPECT_EQ(secondCell->descriptionText()->text, "Something new");
  // Compared with the template's sprite and not with a fixed name, so the check survives a change
  // of the default icon.
  EXPECT_EQ(secondCell->iconImage()->SpriteName(), dialog->templateHandler->iconImage()->SpriteName());
  EXPECT_FALSE(dialog->templateHandler->Object().ActiveSelf());
  EXPECT_FALSE(dialog->noAnnouncementsObject->ActiveSelf());
}

TEST_F(AnnouncementsTest, TheMenuAlwaysOpensItAndNeverRecordsIt) {
  // Without a record, in a first session, with the feature off: the no-news notice.
  Player(1, 0);
  Remote(false, "");
  AnnouncementsManager::ShowAnnouncement(true);
  AnnouncementsDialog* dialog = Shown();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->noAnnouncementsObject->ActiveSelf());
  EXPECT_EQ(dialog->Object().FindInSubtree("AnnouncementCell1"), nullptr);
  Close(*dialog);
  // Passes when the key is missing or still holds the 0 that Player stored; only a recorded
  // timestamp would fail it.
  EXPECT_FALSE(engine::StoredSettings::HasKey("lastAnnouncementTimestamp") && Seen() != 0);

  // Now the feature is on and timestamp 6 is newer than the stored 0. Opened from the menu, the
  // dialog must still leave the stored value alone.
  Remote(true, kTwoItems);
  AnnouncementsManager::ShowAnnouncement(true);
  dialog = Shown();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->OpenedFromBurgerMenu());
  Close(*dialog);
  EXPECT_EQ(Seen(), 0);
}

TEST_F(AnnouncementsTest, APublicationWithoutItemsIsNeverRecordedSoItOpensAgain) {
  Player(2, 0);
  Remote(true, R"({"timestamp": 9, "contents": []})");
  // The second round is the point: had the first recorded timestamp 9, the dialog would not open
  // again. An empty publication also shows no notice, unlike a missing record opened from the
  // menu.
  for (int time = 0; time < 2; ++time) {
    AnnouncementsManager::ShowAnnouncement(false);
    AnnouncementsDialog* dialog = Shown();
    ASSERT_NE(dialog, nullptr) << time;
    EXPECT_FALSE(dialog->noAnnouncementsObject->ActiveSelf());
    EXPECT_EQ(dialog->Object().FindInSubtree("AnnouncementCell1"), nullptr);
    Close(*dialog);
    EXPECT_EQ(Seen(), 0);
  }
}

// ShowAnnouncement is never called here, so whatever opens is the manager's own doing.
TEST_F(AnnouncementsTest, AtStartUpItWaitsForTheLobbyAndLeavesADueDailyBonusToShowIt) {
  // A first run before the day's bonus window opens at 08:00 UTC: no bonus is due.
  engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{7});
  Player(2, 0);
  Remote(true, kTwoItems);
  Frames(5);
  // Not before the lobby exists, nor before the daily bonus has read its clock.
  EXPECT_EQ(Shown(), nullptr);
  engine::CreateObject("Lobby").AddComponent<GameMenu>();
  EXPECT_EQ(Shown(), nullptr);
  // This is the last condition to be met. The lobby already existed for the 20 frames before it,
  // so the dialog that follows can be put down to the bonus check.
  DailyBonusSystem::CheckBonusValidity();
  ASSERT_FALSE(DailyBonusSystem::IsBonusReady());
  EXPECT_NE(Shown(), nullptr);

  // The first half has left an open dialog and a lobby behind, so the engine and the static state
  // are rebuilt before the opposite case is tried.
  engine::Engine::Reset();
  Reset();
  SetUp();
  Player(2, 0);
  // A stored start time of 1 makes the bonus due, which the assertion confirms before the result
  // relies on it. With the lobby present and a new record waiting, the due bonus is then what
  // keeps the dialog from opening.
  engine::StoredSettings::SetInt(DailyBonusSystem::StartTimeKey, 1);
  DailyBonusSystem::CheckBonusValidity();
  ASSERT_TRUE(DailyBonusSystem::IsBonusReady());
  Remote(true, kTwoItems);
  engine::CreateObject("Lobby").AddComponent<GameMenu>();
  EXPECT_EQ(Shown(), nullptr);
}

// The lobby's banners as its scene builds them.
class LobbyBannersTest : public engine::EngineTest {
protected:
  // The banners are built inside a scene builder and read only after two frames, so their
  // components have started and set their static instances.
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::Instance().RegisterBuilder("Banners", [](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.CreateObject("Lobby");
      engine::UiRect(canvas);
      scenes::AddLobbyAlerts(canvas, engine::AddUiChild(canvas, "Games"));
    });
    engine::SceneManager::Instance().Load("Banners");
    Step();
    Step();
    generic = GenericNotification::instance;
    outOfCredits = OutOfCreditsNotification::instance;
    ASSERT_NE(generic, nullptr);
    ASSERT_NE(outOfCredits, nullptr);
  }
  // Showing and Hidden each require all three of the group's values, so a banner left half way,
  // such as invisible but still blocking touches, satisfies neither.
  static bool Showing(const BaseNotification& banner) {
    return banner.canvasGrp->alpha == 1 && banner.canvasGrp->interactable && banner.canvasGrp->blocksRaycasts;
  }
  static bool Hidden(const BaseNotification& banner) {
    return banner.canvasGrp->alpha == 0 && !banner.canvasGrp->interactable && !banner.canvasGrp->blocksRaycasts;
  }
  GenericNotification* generic = nullptr;
  OutOfCreditsNotification* outOfCredits = nullptr;
};

TEST_F(LobbyBannersTest, BannersStartHiddenAndTheMessageBannerHasOneOrTwoButtons) {
  EXPECT_TRUE(Hidden(*generic));
  EXPECT_TRUE(Hidden(*outOfCredits));
  int confirmed = 0, cancelled = 0;
  // Opened with a single callback, the banner offers OK alone; the longer form further down passes
  // true and a second callback to bring up CANCEL as well.
  generic->Open("5,000 added to credits.", [&] { ++confirmed; });
  EXPECT_TRUE(Showing(*generic));
  EXPECT_EQ(generic->messageText->text, "5,000 added to credits.");
  EXPECT_FALSE(generic->cancelBtn->Object().ActiveSelf());
  generic->confirmBtn->onClick.Raise();
  EXPECT_TRUE(Hidden(*generic));
  generic->confirmBtn->onClick.Raise();  // its listener went with the first press
  EXPECT_EQ(confirmed, 1);

  generic->Open("Leave the game?", true, [&] { ++confirmed; }, [&] { ++cancelled; });
  EXPECT_TRUE(generic->cancelBtn->Object().ActiveSelf());
  generic->cancelBtn->onClick.Raise();
  EXPECT_TRUE(Hidden(*generic));
  // Cancelling must drop the confirm listener too: this press reaches nobody, so confirmed stays
  // at 1 from the first opening.
  generic->confirmBtn->onClick.Raise();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(LobbyBannersTest, TheOutOfCoinsBannerStaysUpForStoreAndRewardAndGoesOnClose) {
  int completed = 0;
  // In each round the first press counts once and leaves the banner up, and the close press that
  // follows adds nothing, so two rounds give 2. Only when CLOSE is the first press does it both
  // count, making 3, and hide the banner.
  for (engine::Button* leaving : {outOfCredits->confirmBtn, outOfCredits->rewardBtn}) {
    outOfCredits->Open([&] { ++completed; });
    leaving->onClick.Raise();
    EXPECT_TRUE(Showing(*outOfCredits));
    outOfCredits->closeBtn->onClick.Raise();  // every listener went with the first press
  }
  EXPECT_EQ(completed, 2);
  outOfCredits->Open([&] { ++completed; });
  outOfCredits->closeBtn->onClick.Raise();
  EXPECT_TRUE(Hidden(*outOfCredits));
  EXPECT_EQ(completed, 3);
}

TEST_F(LobbyBannersTest, AStorePurchaseTellsItsCoinsOnTheMessageBanner) {
  auto& store = engine::CreateObject("Store").AddComponent<Store>();
  auto& item = engine::CreateObject("StoreItem").AddComponent<StoreItem>();
  // The amount comes from the item's creditValue and is grouped for reading, so 5000 appears as
  // "5,000".
  item.creditValue = 5000;
  store.PurchaseComplete(item);
  EXPECT_TRUE(Showing(*generic));
  EXPECT_EQ(generic->messageText->text, "5,000 added to credits.");
  EXPECT_FALSE(generic->cancelBtn->Object().ActiveSelf());
}

}  // namespace
