/*
 * Connects option controls to stored settings and actions. For a toggle, Awake subscribes a
 * handler that stores the new value and then tells whatever depends on it, and OnEnable copies the
 * stored value back to the control. The volume button instead binds in OnEnable and lets go in
 * OnDisable. Plain buttons are bound in Awake to open links, quit, reset the trainer or ask for a
 * permission.
 */
#include "lobby/settings_toggles.h"

#include <functional>

#include "economy/app_investigator_bridge.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/toggle.h"
#include "keno/engine/keno_game_interface.h"
#include "lobby/app_settings.h"
#include "lobby/progressive_setting.h"
#include "lobby/settings_events.h"
#include "platform/permission_service.h"
#include "platform/url_opener.h"
#include "poker/core/stoplight_interface.h"
#include "poker/round/app_audio.h"
#include "poker/round/app_audio_settings.h"
#include "poker/round/audio_controller.h"
#include "poker/round/game_interface.h"
#include "poker/round/multi_stage_button.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/android_permissions_manager.h"
#include "shell/app_constants.h"
#include "shell/utility.h"

namespace {

// A missing toggle yields an empty subscription, so callers assign the result without checking the
// control first.
engine::Subscription BindToggle(engine::Toggle* toggle, std::function<void(bool)> changed) {
  if (!toggle) return {};
  return toggle->onValueChanged.Subscribe(std::move(changed));
}

engine::Subscription BindButton(engine::Button* button, std::function<void()> pressed) {
  if (!button) return {};
  return button->onClick.Subscribe(std::move(pressed));
}

// Setting without notifying keeps OnEnable from running the bound handler, which would store the
// same value again and raise its events.
void Show(engine::Toggle* toggle, bool on) {
  if (toggle) toggle->SetIsOnWithoutNotify(on);
}

}  // namespace

void DoubleUpSetting::Awake() {
  // Decided once, in Awake; a contest that starts or ends afterwards does not change the
  // visibility from here.
  Object().SetActive(AppConstants::FeatureEnabled::DoubleUp() && !ContestController::InContest());
  changed_ = BindToggle(doubleUpToggle, [](bool on) {
    AppSettings::SetDoubleUp(on);
    if (OnDoubleUpToggleChanged.HasSubscribers()) OnDoubleUpToggleChanged.Raise(on);
  });
}

void DoubleUpSetting::OnEnable() { Show(doubleUpToggle, AppSettings::DoubleUp()); }

void ProgressiveSetting::Awake() {
  Object().SetActive(AppConstants::FeatureEnabled::Progressives() && !ContestController::InContest());
  changed_ = BindToggle(progressiveJackpotsToggle, [](bool on) {
    AppSettings::SetProgressiveJackpots(on);
    // Raised after storing, so a subscriber that reads AppSettings::ProgressiveJackpots already
    // gets the new choice.
    if (OnProgressiveToggleChanged.HasSubscribers()) OnProgressiveToggleChanged.Raise(on);
  });
}

void ProgressiveSetting::OnEnable() { Show(progressiveJackpotsToggle, AppSettings::ProgressiveJackpots()); }

void TrainerSetting::Awake() {
  Object().SetActive(StoplightInterface::UseStoplight && !ContestController::InContest());
  changed_ = BindToggle(goldTrainerToggle, [this](bool on) {
    AppSettings::SetGoldTrainer(on);
    // Looked up at each change and not kept, since there may be no object named UI or no
    // GameInterface on it. The choice is stored either way.
    if (engine::SceneObject* ui = engine::SceneManager::Instance().FindObject("UI"))
      if (GameInterface* panel = ui->GetComponent<GameInterface>()) panel->CheckTrainerSettings();
    ShowResetButton();
  });
  reset_ = BindButton(resetTrainerStats, [this] { ResetStatsPressed(); });
  ShowResetButton();
}

// Show raises no change, so the toggle's handler does not run here and the reset button has to be
// updated separately. That comes second because ShowResetButton reads the toggle, not the stored
// setting.
void TrainerSetting::OnEnable() {
  Show(goldTrainerToggle, AppSettings::GoldTrainer());
  ShowResetButton();
}

void TrainerSetting::ShowResetButton() const {
  if (resetTrainerStats) resetTrainerStats->Object().SetActive(goldTrainerToggle && goldTrainerToggle->IsOn());
}

void TrainerSetting::ResetStatsPressed() const {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  if (!StoplightInterface::UseStoplight) return;
  if (StoplightInterface* trainer = StoplightInterface::_instance()) trainer->ResetStats();
}

void LocalNotificationSetting::Awake() {
  changed_ = BindToggle(localNotificationsToggle, [](bool on) { AppSettings::SetLocalNotifications(on); });
}

void LocalNotificationSetting::OnEnable() { Show(localNotificationsToggle, AppSettings::LocalNotifications()); }

void MusicSetting::Awake() {
  changed_ = BindToggle(musicToggle, [](bool on) { AppAudioSettings::SetMusic(on); });
}

void MusicSetting::OnEnable() { Show(musicToggle, AppAudioSettings::Music()); }

void VolumeSetting::OnEnable() {
  if (!volumeButton) return;
  // Set before subscribing, so a change raised by SetIndex itself would not be written back.
  // Volume without an argument reads the level; with a stage it stores it.
  volumeButton->SetIndex(AppAudioSettings::Volume());
  changed_ = volumeButton->stateChanged.Subscribe([](std::int32_t stage) { AppAudioSettings::Volume(stage); });
}

// Ends the binding, so the next OnEnable again sets the index with nothing listening.
void VolumeSetting::OnDisable() { changed_ = {}; }

void XPStatusSetting::Awake() {
  changed_ = BindToggle(xpProgressBarToggle, [](bool on) {
    // Stored before the two static checks, which are passed no value and so must find the choice
    // in the settings.
    AppSettings::SetGameScreenXpProgressBar(on);
    GameInterface::CheckXpProgressBarSettings();
    // The keno screen's bar follows the same choice.
    KenoGameInterface::CheckXpProgressBarSettings();
  });
}

void XPStatusSetting::OnEnable() { Show(xpProgressBarToggle, AppSettings::GameScreenXpProgressBar()); }

// A choice that was never stored counts as on through the default of 1. Only 1 means on: a stored
// 0 or 2 reads as off.
bool SeasonalCardBackSetting::Enabled() {
  return engine::StoredSettings::GetInt(std::string(AppConstants::SettingsKeys::SeasonalCardBackEnabled), 1) == 1;
}

void SeasonalCardBackSetting::Awake() {
  changed_ = BindToggle(seasonalCardBackToggle, [](bool on) {
    engine::StoredSettings::SetInt(std::string(AppConstants::SettingsKeys::SeasonalCardBackEnabled), on ? 1 : 0);
    SettingsEvents* events = SettingsEvents::Instance();
    // The value is already written here, so a screen that calls Enabled from its handler gets the
    // new answer. Without a carrier the choice is stored and no one is told.
    if (events && events->OnSeasonalCardBackChanged.HasSubscribers()) events->OnSeasonalCardBackChanged.Raise(on);
  });
}

void SeasonalCardBackSetting::OnEnable() { Show(seasonalCardBackToggle, Enabled()); }

void LikeSetting::Awake() {
  click_ = BindButton(likeBtn, [] { platform::UrlOpener::Current().Open(AppConstants::FacebookPageLink()); });
}

void QuitSetting::Awake() {
  click_ = BindButton(quitBtn, [] { engine::Engine::Instance().Quit(); });
}

// InviteText ends in a space, which keeps the link a separate word. Both are encoded as one piece,
// so the "&" in the text becomes %26 and cannot end the query parameter early.
std::string InviteSetting::EncodedInvite() {
  return Utility::PercentEncode(std::string(InviteText) + AppConstants::AttributionLinkURL());
}

void InviteSetting::Awake() {
  const AppInvestigatorBridge* bridge = AppInvestigatorBridge::Instance();
  const AppData* messaging = nullptr;
  if (bridge)
    for (const AppData& app : bridge->appData)
      if (app.AppConstantsName == AppConstants::Whatsapp) {
        messaging = &app;
        break;
      }
  if (messaging) {
    // Copied into members because the click handlers run after this local pointer is gone.
    messagingScheme_ = messaging->IOSUrlScheme;
    messagingPackage_ = messaging->AndroidBundleId;
    messagingInstalled_ = AppInvestigatorBridge::IsPackageInstalled(messagingPackage_);
    whatsAppClick_ = BindButton(whatsAppButton, [this] { WhatsAppPressed(); });
  } else if (whatsAppButton) {
    // Nothing to open: the button would do nothing.
    engine::Log::Warning("No messaging app in the app list; its invite button is hidden");
    whatsAppButton->Object().SetActive(false);
  }
  smsClick_ = BindButton(smsButton, [this] { SmsPressed(); });
}

// The link carries a body but no number, which leaves the recipient to be chosen in the message
// app.
void InviteSetting::SmsPressed() const { platform::UrlOpener::Current().Open("sms:?body=" + EncodedInvite()); }

void InviteSetting::WhatsAppPressed() const {
  if (messagingInstalled_)
    platform::UrlOpener::Current().Open(messagingScheme_ + "send?text=" + EncodedInvite());
  else
    AppInvestigatorBridge::OpenStorePage(messagingPackage_);
}

void RequestNotificationPermission::Awake() {
  // With the permission already held there is nothing to ask, so the object removes itself and
  // returns before binding the button.
  if (AndroidPermissionsManager::HasPermission(platform::PermissionService::PostNotifications)) {
    Object().Destroy();
    return;
  }
  click_ = BindButton(btn, [this] { Pressed(); });
}

void RequestNotificationPermission::Pressed() {
  // The weak pointer expires together with alive_ and is tested before this is used, so a late
  // answer leaves a destroyed component alone. An answer other than Granted keeps the button for
  // another try.
  std::weak_ptr<bool> alive = alive_;
  AndroidPermissionsManager::RequestPermission(platform::PermissionService::PostNotifications, [this, alive](AndroidPermissionsManager::State answer) {
    if (!alive.expired() && answer == AndroidPermissionsManager::State::Granted) Object().Destroy();
  });
}
