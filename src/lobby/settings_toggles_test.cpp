/*
 * Builds settings pages from bare scene objects, flips their toggles or presses their buttons, and
 * checks what reaches the stored settings, the open game screen, event listeners, opened links and
 * permission requests. A page is filled while inactive and then activated, so its component starts
 * with its controls already wired. Much of the state behind the pages is static, so the fixture
 * clears it before and after each test and keeps stored settings in memory. Where work finishes in
 * a later frame, the test calls Step before it looks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/app_investigator_bridge.h"
#include "engine/button.h"
#include "engine/engine_test_fixture.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/toggle.h"
#include "keno/engine/keno_game_interface.h"
#include "lobby/app_settings.h"
#include "lobby/double_up_setting.h"
#include "lobby/invite_setting.h"
#include "lobby/like_setting.h"
#include "lobby/local_notification_setting.h"
#include "lobby/music_setting.h"
#include "lobby/progressive_setting.h"
#include "lobby/quit_setting.h"
#include "lobby/request_notification_permission.h"
#include "lobby/seasonal_card_back_setting.h"
#include "lobby/seasonal_test_fixture.h"
#include "lobby/settings_events.h"
#include "lobby/trainer_setting.h"
#include "lobby/volume_setting.h"
#include "lobby/xp_status_setting.h"
#include "platform/permission_service.h"
#include "platform/url_opener.h"
#include "poker/core/stoplight_interface.h"
#include "keno/engine/keno_game_interface.h"
#include "poker/round/card_input_area.h"
#include "poker/round/game_interface.h"
#include "poker/round/multi_stage_button.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/notification_manager.h"
#include "shell/app_audio_settings.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"

namespace {

// The legacy scheduler, keeping what it is asked to cancel.
class RecordingNotificationManager : public NotificationManager {
public:
  // The base version is not called, so the ids land here in the order they were cancelled and
  // nothing more happens.
  void CancelAndroid(std::int32_t id) override { cancelled.push_back(id); }
  std::vector<std::int32_t> cancelled;
};

class SettingsTogglesTest : public engine::EngineTest {
protected:
  // The order matters. Storage goes to memory first, so what the resets and the test write stays
  // out of the real settings. Reset comes before Configure and the two Install calls, because it
  // would otherwise undo all three.
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Reset();
    AppConfig configuration;
    configuration.doubleUpEnabled = true;
    configuration.progressivesEnabled = true;
    configuration.facebookPage = "https://social.example/tresmonte";
    configuration.attributionLink = "https://go.example/i?a=1";
    AppConstants::Configure(configuration);
    // The fixture keeps its own pointer to the object it installs, so a test can read afterwards
    // which links were opened.
    opener = std::make_shared<platform::RecordingUrlOpener>();
    platform::UrlOpener::Install(opener);
    permissions = std::make_shared<platform::StandInPermissionService>();
    platform::PermissionService::Install(permissions);
  }
  // Reset runs after the base tear-down, so it also clears whatever the end of the scene leaves in
  // static state.
  void TearDown() override {
    engine::EngineTest::TearDown();
    Reset();
  }
  // These singletons outlive a test in the same process. A page that starts to use another one
  // needs its reset here, or its tests begin to depend on the order they run in.
  static void Reset() {
    GameInterface::ResetInstance();
    KenoGameInterface::ResetInstance();
    AppSettings::ResetForTests();
    AppAudioSettings::ResetForTests();
    AppConstants::ResetForTests();
    ContestController::ResetForTests();
    SettingsEvents::ResetForTests();
    NotificationManager::ResetForTests();
    AppInvestigatorBridge::ResetForTests();
    platform::UrlOpener::ResetForTests();
    platform::PermissionService::ResetForTests();
  }

  // A page made inactive, filled by fill, then enabled as the settings dialog enables it.
  template <typename T, typename Fill>
  T& Page(Fill fill) {
    // The permission test looks this object up by the name "Page", so a new name here must be
    // changed there too.
    engine::SceneObject& page = engine::CreateObject("Page");
    // The object must be inactive before the component is added: the control pointers are null
    // until fill has set them, and activation is what starts the component.
    page.SetActive(false);
    T& setting = page.AddComponent<T>();
    fill(page, setting);
    page.SetActive(true);
    // The scene owns the component, so the reference is good for as long as the page object
    // exists. A page that removes itself leaves it dangling.
    return setting;
  }
  // Returns the toggle on a child object of its own; the caller still has to assign it to the
  // setting's pointer.
  static engine::Toggle& AddToggle(engine::SceneObject& page) {
    return engine::AddUiChild(page, "Toggle").AddComponent<engine::Toggle>();
  }
  // The button has its own child object, so a page can hide the button while staying active
  // itself.
  static engine::Button& AddButton(engine::SceneObject& page, std::string name) {
    return engine::AddUiChild(page, std::move(name)).AddComponent<engine::Button>();
  }
  // The open poker screen's panel, with an experience bar when asked.
  GameInterface& PokerPanel(bool withXpBar) {
    engine::SceneObject& screen = engine::CreateObject("UI");
    screen.SetActive(false);
    auto& panel = screen.AddComponent<GameInterface>();
    // Assigned while the screen is inactive, so the panel already has its bar when it starts.
    // Without the flag the pointer keeps its default.
    if (withXpBar) panel.xpProgressBar = &engine::AddUiChild(screen, "XpBar");
    screen.SetActive(true);
    // One frame lets the panel finish starting before a page looks for an open screen.
    Step();
    return panel;
  }
  // Switches the same component off and on again, as when a player leaves the settings and comes
  // back. Its controls stay wired, and fill is not run again.
  static void Reenable(engine::Component& setting) {
    setting.Object().SetActive(false);
    setting.Object().SetActive(true);
  }

  // Its opened list holds the links in the order they were requested.
  std::shared_ptr<platform::RecordingUrlOpener> opener;
  // A test queues the answer before it presses the button; requests counts how often permission
  // was asked for.
  std::shared_ptr<platform::StandInPermissionService> permissions;
};

// Double-up is the one choice here that starts off; the other four start on. The poker panel is
// opened first because the experience bar page hides itself when no open screen has a bar.
TEST_F(SettingsTogglesTest, TogglesShowTheFreshDefaultsAndStoreThePlayersChange) {
  PokerPanel(true);
  // Page returns the setting and not its toggle, so the fill lambdas copy each toggle's address
  // out to these pointers.
  engine::Toggle* notifications = nullptr;
  engine::Toggle* bar = nullptr;
  engine::Toggle* music = nullptr;
  engine::Toggle* cardBack = nullptr;
  engine::Toggle* doubleUp = nullptr;
  Page<LocalNotificationSetting>([&](auto& page, auto& s) { notifications = s.localNotificationsToggle = &AddToggle(page); });
  Page<XPStatusSetting>([&](auto& page, auto& s) { bar = s.xpProgressBarToggle = &AddToggle(page); });
  Page<MusicSetting>([&](auto& page, auto& s) { music = s.musicToggle = &AddToggle(page); });
  Page<SeasonalCardBackSetting>([&](auto& page, auto& s) { cardBack = s.seasonalCardBackToggle = &AddToggle(page); });
  Page<DoubleUpSetting>([&](auto& page, auto& s) { doubleUp = s.doubleUpToggle = &AddToggle(page); });
  EXPECT_TRUE(notifications->IsOn());
  EXPECT_TRUE(bar->IsOn());
  EXPECT_TRUE(music->IsOn());
  EXPECT_TRUE(cardBack->IsOn());
  EXPECT_FALSE(doubleUp->IsOn());

  notifications->SetIsOn(false);
  bar->SetIsOn(false);
  music->SetIsOn(false);
  cardBack->SetIsOn(false);
  doubleUp->SetIsOn(true);
  // Each value is the opposite of the default checked above, so a toggle that stored nothing
  // cannot pass.
  const std::pair<const char*, int> stored[] = {{"APP_USE_NOTIFICATIONS", 0}, {"game_screen_xp_progress_bar", 0},
                                                {"music", 0}, {"seasonal_card_backs_enabled", 0}, {"double_up", 1}};
  // The fallback of -1 tells a missing key from a stored 0: if the music toggle had written
  // nothing, the read would give -1 and not 0.
  for (const auto& [key, value] : stored) EXPECT_EQ(engine::StoredSettings::GetInt(key, -1), value) << key;
  EXPECT_TRUE(AppSettings::DoubleUp());
}

TEST_F(SettingsTogglesTest, APageReadsItsChoiceAgainEachTimeItIsEnabled) {
  PokerPanel(true);
  auto& bar = Page<XPStatusSetting>([](auto& page, auto& s) { s.xpProgressBarToggle = &AddToggle(page); });
  // Written past the toggle, straight into storage. The toggle goes on showing the old choice
  // until the page is enabled again.
  engine::StoredSettings::SetInt("game_screen_xp_progress_bar", 0);
  EXPECT_TRUE(bar.xpProgressBarToggle->IsOn());
  Reenable(bar);
  EXPECT_FALSE(bar.xpProgressBarToggle->IsOn());
}

// The first half runs without a contest session and the second with one. The pages of the second
// half are built after the session is set, so they meet it when they are enabled.
TEST_F(SettingsTogglesTest, ContestTogglesHideDuringAContestAndRaiseTheirEventOtherwise) {
  std::vector<bool> raised;
  // The lambda holds a reference to raised, which is declared first and therefore outlives the
  // subscription.
  const engine::Subscription heard = DoubleUpSetting::OnDoubleUpToggleChanged.Subscribe([&](bool on) { raised.push_back(on); });
  auto& shown = Page<DoubleUpSetting>([](auto& page, auto& s) { s.doubleUpToggle = &AddToggle(page); });
  EXPECT_TRUE(shown.Object().ActiveSelf());
  shown.doubleUpToggle->SetIsOn(true);
  shown.doubleUpToggle->SetIsOn(false);
  // Exactly two entries, one for each SetIsOn. The subscription was there before the page, so this
  // also shows that filling and enabling a page raises nothing.
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));

  std::vector<bool> jackpots;
  const engine::Subscription heardJackpots =
      ProgressiveSetting::OnProgressiveToggleChanged.Subscribe([&](bool on) { jackpots.push_back(on); });
  auto& progressive = Page<ProgressiveSetting>([](auto& page, auto& s) { s.progressiveJackpotsToggle = &AddToggle(page); });
  // Jackpots start on, unlike double-up, so a single switch to off is already a change and gives
  // one event.
  EXPECT_TRUE(progressive.progressiveJackpotsToggle->IsOn());
  progressive.progressiveJackpotsToggle->SetIsOn(false);
  EXPECT_EQ(jackpots, (std::vector<bool>{false}));
  EXPECT_FALSE(AppSettings::ProgressiveJackpots());

  // Both pages below have a toggle wired just like the visible ones above; the current session is
  // the difference that hides them.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(3));
  auto& hidden = Page<DoubleUpSetting>([](auto& page, auto& s) { s.doubleUpToggle = &AddToggle(page); });
  EXPECT_FALSE(hidden.Object().ActiveSelf());
  auto& hiddenJackpots = Page<ProgressiveSetting>([](auto& page, auto& s) { s.progressiveJackpotsToggle = &AddToggle(page); });
  EXPECT_FALSE(hiddenJackpots.Object().ActiveSelf());
  ContestController::SetCurrentSession(nullptr);
}

// The panel is built by hand and not by PokerPanel, because its double-up button has to be
// assigned before the screen is activated.
TEST_F(SettingsTogglesTest, DoubleUpOffHidesTheOpenPanelsButtonAtOnceAndOnWaitsForTheNextWin) {
  engine::SceneObject& screen = engine::CreateObject("UI");
  screen.SetActive(false);
  auto& panel = screen.AddComponent<GameInterface>();
  panel.doubleUpBtn = &AddButton(screen, "DoubleUp");
  screen.SetActive(true);
  Step();
  // The setting acts on the current panel, so the checks below mean nothing unless this panel is
  // the registered one.
  ASSERT_EQ(GameInterface::_instance(), &panel);
  auto& setting = Page<DoubleUpSetting>([](auto& page, auto& s) { s.doubleUpToggle = &AddToggle(page); });
  // Double-up starts off, so it is turned on first; otherwise the later switch to off would change
  // nothing.
  setting.doubleUpToggle->SetIsOn(true);
  // Stands for a win of 40 that could still be doubled when the player turns the feature off.
  panel.previousWin = 40;
  setting.doubleUpToggle->SetIsOn(false);
  EXPECT_FALSE(panel.doubleUpBtn->Object().ActiveSelf());
  EXPECT_FALSE(panel.doubleUpBtn->interactable);
  setting.doubleUpToggle->SetIsOn(true);
  EXPECT_FALSE(panel.doubleUpBtn->Object().ActiveSelf()) << "shown only after the next qualifying win";
  // The 40 is gone after off and on again, so switching the feature back on cannot bring the old
  // win back for doubling.
  EXPECT_EQ(panel.previousWin, 0);
  GameInterface::ResetInstance();
}

TEST_F(SettingsTogglesTest, NotificationsOffCancelsWhatTheLegacySchedulerSent) {
  auto& legacy = engine::CreateObject("NotificationManager").AddComponent<RecordingNotificationManager>();
  // The frame lets the manager finish starting before its ids are filled in and the page is used.
  Step();
  // Ids of notifications already handed to the scheduler. Turning the toggle off must cancel both,
  // 4 and then 7.
  legacy.notificationIDs = {4, 7};
  auto& setting = Page<LocalNotificationSetting>([](auto& page, auto& s) { s.localNotificationsToggle = &AddToggle(page); });
  setting.localNotificationsToggle->SetIsOn(false);
  EXPECT_EQ(legacy.cancelled, (std::vector<std::int32_t>{4, 7}));
  setting.localNotificationsToggle->SetIsOn(true);
  EXPECT_EQ(legacy.cancelled.size(), 2u) << "turning them on cancels nothing";
}

// ActiveSelf reads an object's own flag and not its parent's, so the checks on the button hold
// whether or not the page itself is shown.
TEST_F(SettingsTogglesTest, TheTrainerResetButtonShowsExactlyWhileTheToggleIsOn) {
  auto& trainer = Page<TrainerSetting>([](auto& page, auto& s) {
    s.goldTrainerToggle = &AddToggle(page);
    s.resetTrainerStats = &AddButton(page, "Reset");
  });
  EXPECT_FALSE(trainer.resetTrainerStats->Object().ActiveSelf());
  trainer.goldTrainerToggle->SetIsOn(true);
  EXPECT_TRUE(trainer.resetTrainerStats->Object().ActiveSelf());
  EXPECT_TRUE(AppSettings::GoldTrainer());
  trainer.goldTrainerToggle->SetIsOn(false);
  EXPECT_FALSE(trainer.resetTrainerStats->Object().ActiveSelf());
  EXPECT_FALSE(AppSettings::GoldTrainer());
  // Without the trainer built in, the page itself stays hidden.
  EXPECT_EQ(trainer.Object().ActiveSelf(), StoplightInterface::UseStoplight);
}

TEST_F(SettingsTogglesTest, TheVolumeButtonShowsAndStoresTheLevel) {
  // Stored before the page is made, because the page takes its first stage from here.
  engine::StoredSettings::SetInt(AppAudioSettings::VolumeKey, 3);
  auto& volume = Page<VolumeSetting>([](auto& page, auto& s) {
    engine::SceneObject& button = engine::AddUiChild(page, "Volume");
    button.AddComponent<engine::Button>();
    auto& stages = button.AddComponent<MultiStageButton>();
    // Five stages give the levels 0 to 4. From 3, one press leads to 4 and the next wraps round to
    // 0.
    stages.stages.resize(5);
    s.volumeButton = &stages;
  });
  EXPECT_EQ(volume.volumeButton->Index, 3);
  volume.volumeButton->ButtonPressed();
  EXPECT_EQ(AppAudioSettings::Volume(), 4);
  volume.volumeButton->ButtonPressed();
  // Read from storage with a fallback of -1, so the 0 must really have been written after the
  // wrap.
  EXPECT_EQ(engine::StoredSettings::GetInt(AppAudioSettings::VolumeKey, -1), 0);
}

// Storing the choice works without the carrier, but the event needs it. The switch to off comes
// before Create and is never heard; the switch to on comes after it and is the single entry in the
// list.
TEST_F(SettingsTogglesTest, TheCardBackChoiceReachesTheOpenScreensThroughTheSceneCarrier) {
  auto& cardBack = Page<SeasonalCardBackSetting>([](auto& page, auto& s) { s.seasonalCardBackToggle = &AddToggle(page); });
  cardBack.seasonalCardBackToggle->SetIsOn(false);  // no carrier: stored, nothing raised
  std::vector<bool> heard;
  const engine::Subscription listening =
      SettingsEvents::Create().OnSeasonalCardBackChanged.Subscribe([&](bool on) { heard.push_back(on); });
  cardBack.seasonalCardBackToggle->SetIsOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{true}));
  EXPECT_TRUE(SeasonalCardBackSetting::Enabled());
}

TEST_F(SettingsTogglesTest, APokerCardSlotShowsTheSeasonsBackWhileTheChoiceIsOn) {
  // The carrier must exist before the slots are made and the toggle is used, since the change
  // reaches open slots through it.
  SettingsEvents::Create();
  seasonal_test::StartSeason("Halloween", {"CardBack"});
  const auto makeSlot = [this] {
    engine::SceneObject& object = engine::CreateObject("Card");
    object.SetActive(false);
    // This plain back is set before the slot starts. It is the sprite the slot goes back to when
    // the choice is off.
    object.AddComponent<engine::Image>().sprite = engine::Sprite::Named("back");
    auto& slot = object.AddComponent<CardInputArea>();
    object.SetActive(true);
    Step();
    // Returned as a pointer: with a deduced return type, returning the reference itself would try
    // to copy the component.
    return &slot;
  };
  CardInputArea* slot = makeSlot();
  EXPECT_EQ(slot->Image->SpriteName(), "Halloween/CardBack") << "on by default";

  auto& setting = Page<SeasonalCardBackSetting>([](auto& page, auto& s) { s.seasonalCardBackToggle = &AddToggle(page); });
  setting.seasonalCardBackToggle->SetIsOn(false);
  EXPECT_EQ(slot->Image->SpriteName(), "back") << "at once";
  EXPECT_EQ(makeSlot()->Image->SpriteName(), "back") << "a screen opened later reads the stored choice";

  // A card face up keeps its face; the new back shows when the card is turned down.
  slot->SetSprite(engine::Sprite::Named("AS"));
  setting.seasonalCardBackToggle->SetIsOn(true);
  EXPECT_EQ(slot->Image->SpriteName(), "AS");
  slot->SetCardBackSprite();
  EXPECT_EQ(slot->Image->SpriteName(), "Halloween/CardBack");
  // The season is not among the things the fixture resets, so the test ends it here to keep it
  // from later tests.
  seasonal_test::Reset();
}

TEST_F(SettingsTogglesTest, TheKenoAppsOfferNeitherCardBacksNorDoubleUp) {
  // Replaces the configuration from SetUp. It is an ASSERT because the checks below would say
  // nothing about the keno apps if the asset had not been applied.
  ASSERT_TRUE(AppConstants::ConfigureFromAsset("Keno"));
  auto& cardBack = Page<SeasonalCardBackSetting>([](auto& page, auto& s) { s.seasonalCardBackToggle = &AddToggle(page); });
  auto& doubleUp = Page<DoubleUpSetting>([](auto& page, auto& s) { s.doubleUpToggle = &AddToggle(page); });
  EXPECT_FALSE(cardBack.Object().ActiveSelf());
  EXPECT_FALSE(doubleUp.Object().ActiveSelf());
  // The same page built the same way appears under the poker asset, so the hiding above comes from
  // the app's configuration and not from the set-up.
  ASSERT_TRUE(AppConstants::ConfigureFromAsset("Poker"));
  EXPECT_TRUE(Page<SeasonalCardBackSetting>([](auto& page, auto& s) { s.seasonalCardBackToggle = &AddToggle(page); })
                  .Object()
                  .ActiveSelf());
}

TEST_F(SettingsTogglesTest, APermissionButtonStaysWhenDeniedAndGoesWhenGranted) {
  // Searches by name and does not use the reference, because the page object is destroyed once
  // permission is granted.
  const auto pagePresent = [] { return engine::SceneManager::Instance().FindObject("Page") != nullptr; };
  auto& request = Page<RequestNotificationPermission>([](auto& page, auto& s) { s.btn = &AddButton(page, "Ask"); });
  // Queued before the press, so the answer is ready when the request is made.
  permissions->QueueAnswer(false);
  request.btn->onClick.Raise();
  // Two frames are run before looking, so that the answer and the page's removal, which need not
  // happen within the press, have time to take effect.
  Step();
  Step();
  EXPECT_TRUE(pagePresent()) << "a denied request may ask again";
  permissions->QueueAnswer(true);
  request.btn->onClick.Raise();
  Step();
  Step();
  EXPECT_EQ(permissions->requests, 2);
  EXPECT_FALSE(pagePresent());

  // A second page, made after the grant, must go without any press and without another queued
  // answer.
  Page<RequestNotificationPermission>([](auto& page, auto& s) { s.btn = &AddButton(page, "Ask"); });
  Step();
  EXPECT_FALSE(pagePresent()) << "already granted";
}

// The expected link is the facebookPage value that SetUp configured.
TEST_F(SettingsTogglesTest, LikeOpensTheSocialPage) {
  auto& like = Page<LikeSetting>([](auto& page, auto& s) { s.likeBtn = &AddButton(page, "Like"); });
  like.likeBtn->onClick.Raise();
  EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://social.example/tresmonte"}));
}

// Adds the app lookup and the invite page to the fixture. A test calls Bridge before Invite,
// because the page asks which apps are installed while it is being created.
class InviteTest : public SettingsTogglesTest {
protected:
  // The bridge with the messaging app's entry unless told otherwise.
  platform::RecordingAppInvestigator& Bridge(bool withMessagingApp) {
    auto& bridge = engine::CreateObject("Bridge").AddComponent<AppInvestigatorBridge>();
    if (withMessagingApp) {
      AppData messaging{"WhatsApp", "com.whatsapp"};
      messaging.AppConstantsName = std::string(AppConstants::Whatsapp);
      messaging.IOSUrlScheme = "whatsapp://";
      // The messaging app comes second on purpose: a page that simply took the first entry would
      // end up with the wrong package.
      bridge.appData = {AppData{"Keno", "com.example.keno"}, messaging};
    }
    auto investigator = std::make_unique<platform::RecordingAppInvestigator>();
    // Taken before the move. Moving the unique_ptr passes on ownership but leaves the object where
    // it is, so the reference stays good while the bridge holds it.
    platform::RecordingAppInvestigator& recording = *investigator;
    bridge.appInvestigator = std::move(investigator);
    return recording;
  }
  InviteSetting& Invite() {
    return Page<InviteSetting>([](auto& page, auto& s) {
      s.whatsAppButton = &AddButton(page, "WhatsApp");
      s.smsButton = &AddButton(page, "Sms");
      s.emailButton = &AddButton(page, "Email");
    });
  }
  // The invite text, a space and the configured attribution link, percent-encoded as one piece: a
  // space becomes %20, an apostrophe %27, an ampersand %26 and the link's question mark %3F.
  // Changing the link in SetUp means changing the end of this string.
  static constexpr const char* kEncoded =
      "Hey%21%20Come%20play%20video%20poker%20with%20me%21%20It%27s%20totally%20fun%20%26%20FREE%21%20"
      "https%3A%2F%2Fgo.example%2Fi%3Fa%3D1";
};

TEST_F(InviteTest, TextMessageAndInstalledMessagingAppGetTheEncodedInvite) {
  // Marked as installed before Invite runs, since a later change would not be noticed.
  Bridge(true).installed.insert("com.whatsapp");
  InviteSetting& invite = Invite();
  invite.smsButton->onClick.Raise();
  invite.whatsAppButton->onClick.Raise();
  // Both links carry the same encoded text. The second is the entry's own URL scheme followed by
  // the send command.
  EXPECT_EQ(opener->opened,
            (std::vector<std::string>{std::string("sms:?body=") + kEncoded, std::string("whatsapp://send?text=") + kEncoded}));
}

TEST_F(InviteTest, TheInstalledAnswerIsTakenOnceAtCreation) {
  platform::RecordingAppInvestigator& bridge = Bridge(true);
  InviteSetting& invite = Invite();
  // Installed too late: the page has already noted the app as absent, so the press opens its store
  // page and no invite link.
  bridge.installed.insert("com.whatsapp");
  invite.whatsAppButton->onClick.Raise();
  EXPECT_EQ(bridge.storePages, (std::vector<std::string>{"com.whatsapp"}));
  EXPECT_TRUE(opener->opened.empty());
}

TEST_F(InviteTest, WithoutAMessagingEntryItsButtonIsHiddenAndLogged) {
  Bridge(false);
  std::vector<std::string> warnings;
  const int sink = engine::Log::AddSink([&](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Warning) warnings.push_back(entry.message);
  });
  InviteSetting& invite = Invite();
  // Removed straight after the page is made, so just the warnings of its creation are counted and
  // the sink does not outlive the list it refers to.
  engine::Log::RemoveSink(sink);
  EXPECT_FALSE(invite.whatsAppButton->Object().ActiveSelf());
  EXPECT_EQ(warnings.size(), 1u);
  // A missing messaging entry takes away that one button; the text message invite still works.
  invite.smsButton->onClick.Raise();
  EXPECT_EQ(opener->opened.size(), 1u);
}

}  // namespace

// Goes through three situations in turn: no screen, a poker screen without a bar, and a keno
// screen with one. The choice is offered in the last.
TEST_F(SettingsTogglesTest, TheExperienceBarChoiceShowsOnlyOverAScreenWithABar) {
  const auto xpPage = [this] { return &Page<XPStatusSetting>([](auto& page, auto& s) { s.xpProgressBarToggle = &AddToggle(page); }); };
  EXPECT_FALSE(xpPage()->Object().ActiveSelf()) << "no screen open";
  GameInterface& withoutBar = PokerPanel(false);
  EXPECT_FALSE(xpPage()->Object().ActiveSelf()) << "a poker screen without a bar";
  // The poker screen is closed and its instance dropped, so the keno screen is the one left to be
  // found.
  withoutBar.Object().SetActive(false);
  GameInterface::ResetInstance();

  engine::SceneObject& kenoScreen = engine::CreateObject("KenoUI");
  kenoScreen.SetActive(false);
  // The bar is attached while the screen is inactive, as PokerPanel does for poker.
  kenoScreen.AddComponent<KenoGameInterface>().xpProgressBar = &engine::AddUiChild(kenoScreen, "XpBar");
  kenoScreen.SetActive(true);
  Step();
  XPStatusSetting* shown = xpPage();
  EXPECT_TRUE(shown->Object().ActiveSelf()) << "a keno screen with a bar";
  shown->xpProgressBarToggle->SetIsOn(false);
  EXPECT_FALSE(AppSettings::GameScreenXpProgressBar());
}
