/*
 * Shows a rewarded video on a press and pays coins when it completes. A press first checks whether
 * the notification dialog is due; if so, the video waits until that dialog closes. Completion
 * credits the coins and announces them in an award dialog, while Update keeps the button disabled
 * during playback.
 */
#include "lobby/reward_video_button.h"

#include <string>

#include "economy/ad_manager.h"
#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/formats.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/notification_dialog.h"
#include "lobby/video_award_dialog.h"
#include "services/telemetry/notification_permissions.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

// The first-session flow's stage at which this button asks for the permission.
constexpr int kNotificationDisplayStage = 2;

}  // namespace

void RewardVideoButton::Start() {
  if (!btn) btn = Object().GetComponent<engine::Button>();
  if (btn) click_ = btn->onClick.Subscribe([this] { OnButtonPress(); });
  if (!amount) return;
  // Reads the same source as the payout, so label and award follow one setting.
  const std::string coins = engine::Format::Number(WatchVideoCoinReward());
  amount->SetText(alternativeStoreLayoutButton ? coins + " FREE COINS" : coins);
}

void RewardVideoButton::OnEnable() {
  statusChange_ = AdManager::rewardedVideoStatusChange.Subscribe([this](bool status) { RewardedVideoStatusChange(status); });
}

void RewardVideoButton::OnDisable() { statusChange_ = {}; }

void RewardVideoButton::Update() {
  const bool playing = AdManager::RewardedVideoPlaying();
  // Touches the button only when playback starts or stops, not on each frame.
  if (playing == videoPlaying_) return;
  videoPlaying_ = playing;
  if (btn) btn->interactable = !playing;
}

void RewardVideoButton::OnButtonPress() {
  if (!NotificationDialogDue()) {
    WatchRewardedVideo();
    return;
  }
  DialogSystem::Push<NotificationDialog>(DialogSystem::OpenMethod::Stack, [](NotificationDialog& dialog) {
    // Marked as the dialog is set up, so the next press in this session goes straight to the
    // video.
    NotificationPermissions::PromptedThisSession = true;
    // The video follows any closing of the dialog, whatever the player answered.
    dialog.closeCallback = dialog.OnClose.Subscribe([] { WatchRewardedVideo(); });
  });
}

bool RewardVideoButton::NotificationDialogDue() {
  return NotificationPermissions::NotificationDialogEnabled() && NotificationPermissions::PermissionRequestWaiting() &&
         !NotificationPermissions::PromptedThisSession &&
         NotificationPermissions::NotificationDialogDisplayStage() == kNotificationDisplayStage;
}

void RewardVideoButton::WatchRewardedVideo() {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  AdManager::ShowRewardedVideo(Placement, [] { RewardedVideoComplete(); });
}

void RewardVideoButton::RewardedVideoComplete() {
  // Read once, so the amount credited and the amount shown agree.
  const int award = WatchVideoCoinReward();
  CreditManager::AddCoins(award);
  DialogSystem::Push<VideoAwardDialog>(DialogSystem::OpenMethod::Stack, [award](VideoAwardDialog& dialog) {
    if (dialog.summaryLabel) dialog.summaryLabel->SetText("You earned " + std::to_string(award) + " coins");
  });
}

void RewardVideoButton::RewardedVideoStatusChange(bool /*status*/) {}

int RewardVideoButton::WatchVideoCoinReward() { return AppConstants::WatchVideoCoinAward(); }
