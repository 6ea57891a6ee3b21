/*
 * Passes ad requests to the mediation service and turns the service's events into payouts, music
 * muting and analytics. The static Show calls forward to the current instance, and the answers
 * come back through the subscriptions made in OnEnable. A rewarded request stores its callback and
 * occupies the single video slot; the reward event takes the callback, while the close event frees
 * the slot, and the two may come in either order. Interstitials are loaded ahead, and a placement
 * asked for before the first one is ready is remembered.
 */
#include "economy/ad_manager.h"

#include <utility>

#include "economy/new_player_offer_dialog.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/app_audio.h"
#include "shell/app_constants.h"
#include "shell/coroutiner.h"
#include "shell/dialog_system.h"
#include "shell/engine_config.h"
#include "shell/loading.h"
#include "shell/log_manager.h"

namespace {

using AdUnit = platform::AdService::AdUnit;

// Looked up on each call, so calls go to the service that is current now. The subscriptions stay
// with the one that was current in OnEnable.
platform::AdService& Service() { return platform::AdService::Current(); }

}  // namespace

void AdManager::InitAdNetworks() {
  platform::AdService& service = Service();
  // Init comes before the first load. Later interstitials are loaded by the interstitialClosed
  // handler, while rewarded videos announce themselves through the availability event.
  service.Init(AppConstants::AdMediationKey(), {AdUnit::RewardedVideo, AdUnit::Interstitial});
  service.LoadInterstitial();
  if (AppConstants::FeatureEnabled::AdQualityEnabled()) {
    service.InitAdQuality(AppConstants::AdMediationKey());
#ifdef TRESMONTE_DEV_TOOLS
    // A made-up record for trying the monitor: it would count as revenue, so never in a release.
    service.SendCustomMediationRevenue(1.2, "self-mediated", AdUnit::RewardedVideo);
#endif
  }
  networksInitialised_ = true;
}

void AdManager::ShowInterstitial(const std::string& placement, bool showOnLoad) {
  if (instance_) instance_->ShowInterstitialHere(placement, showOnLoad);
}

void AdManager::ShowRewardedVideo(const std::string& placement, Callback callback) {
  if (instance_) {
    instance_->ShowRewardedVideoHere(placement, std::move(callback));
    return;
  }
  // Answers like the instance does when it has no video, so a caller listening for the failure
  // hears it in both cases. The callback is dropped unrun.
  DialogSystem::OpenGenericDialog(NoVideosTitle, NoVideosText, DialogSystem::OpenMethod::Stack);
  rewardedVideoFailed.Raise();
}

bool AdManager::AppTrackingAuthorizationDialogEnabled() {
  return RemoteConfigManager::GetBool("app_tracking_authorization_dialog", false);
}

// Only the RemoteSettingsApplied event waits for the app to initialise. The notifications and the
// startup interstitial below go ahead at once in either case.
void AdManager::ApplyRemoteSettings() {
  if (Loading::IsAppInitialised())
    RemoteSettingsApplied().Raise();
  else
    Coroutiner::StartCoroutine(Loading::WaitForInit([] { RemoteSettingsApplied().Raise(); }));
  KxNotificationManager::ScheduleLocalNotifications();
  ShowInterstitialHere("Startup", false);
}

void AdManager::ShowStartupPromotion() {
  if (FederatedUserSystem::GetUser().IsPayer() || UserData::GetSessionCount() <= 1) return;
  DialogSystem::Push<NewPlayerOfferDialog>(DialogSystem::OpenMethod::Stack);
}

void AdManager::Awake() { instance_ = this; }

void AdManager::OnEnable() {
  platform::AdService& service = Service();
  // The handlers capture this, so their subscriptions are kept in serviceEvents_ and end when
  // OnDisable clears it.
  serviceEvents_.push_back(service.rewardedVideoOpened.Subscribe([this] {
    videoOpen_ = true;
    OnVideoShowing(true);
  }));
  serviceEvents_.push_back(service.rewardedVideoStarted.Subscribe([this] { OnVideoShowing(true); }));
  // The end of the video already brings the music back, but the slot stays taken until the close
  // event.
  serviceEvents_.push_back(service.rewardedVideoEnded.Subscribe([this] { OnVideoShowing(false); }));
  serviceEvents_.push_back(service.rewardedVideoClosed.Subscribe([this] {
    // The reward callback is kept here, because the service may report the reward only after the
    // close.
    videoOpen_ = videoRequested_ = false;
    OnVideoShowing(false);
  }));
  serviceEvents_.push_back(service.rewardedVideoAvailabilityChanged.Subscribe([this](bool available) {
    RewardedVideosAvailable = available;
    rewardedVideoStatusChange.Raise(available);
  }));
  serviceEvents_.push_back(
      service.rewardedVideoRewarded.Subscribe([this](const std::string& placement) { OnRewarded(placement); }));
  serviceEvents_.push_back(service.rewardedVideoShowFailed.Subscribe([this](const std::string& error) {
    LogManager::Log("rewarded video show failed: " + error);
    // The open video's reward is still to come.
    if (videoOpen_) return;
    // Nothing was shown, so nothing may pay for this request later.
    rewardCallback = nullptr;
    videoRequested_ = false;
    rewardedVideoFailed.Raise();
  }));
  serviceEvents_.push_back(service.rewardedVideoClicked.Subscribe(
      [](const std::string& placement) { LogManager::Log("rewarded video clicked: " + placement); }));
  serviceEvents_.push_back(service.interstitialReady.Subscribe([this] { OnInterstitialReady(); }));
  // Loads the next interstitial as one closes; its ready event then goes through
  // OnInterstitialReady again.
  serviceEvents_.push_back(service.interstitialClosed.Subscribe([] { Service().LoadInterstitial(); }));
  serviceEvents_.push_back(service.impressionSuccess.Subscribe(
      [this](const std::optional<platform::AdImpression>& impression) { OnImpression(impression); }));
  // A failed fetch is handled like a successful one, so notifications and the startup interstitial
  // do not depend on the remote configuration arriving.
  configFetched_ = RemoteConfigManager::OnConfigFetched().Subscribe([this] { ApplyRemoteSettings(); });
  configFailed_ = RemoteConfigManager::OnConfigFailed().Subscribe([this] { ApplyRemoteSettings(); });
}

void AdManager::OnDisable() {
  serviceEvents_.clear();
  // Its close is no longer heard: the next request must not wait for it.
  videoRequested_ = videoOpen_ = false;
  configFetched_ = {};
  configFailed_ = {};
}

void AdManager::OnDestroy() {
  // A newer manager may have taken over in its Awake; destroying the older one must not clear
  // that.
  if (instance_ == this) instance_ = nullptr;
}

void AdManager::OnApplicationPause(bool pause) {
  if (EngineConfig::IsInitialised()) Service().SetPaused(pause);
}

void AdManager::ResetForTests() {
  instance_ = nullptr;
  networksInitialised_ = false;
  rewardedVideoStatusChange.Clear();
  rewardedVideoFailed.Clear();
  OnRewardedAdComplete.Clear();
}

void AdManager::ShowInterstitialHere(const std::string& placement, bool showOnLoad) {
  // Until an interstitial has been reported ready, the request is only noted. A later early
  // request overwrites the earlier one, so at most one placement is remembered.
  if (!InterstitialAvailable) {
    InterstitialShowOnLoad = showOnLoad;
    InterstitialPlacementToShowOnLoad = placement;
    return;
  }
  // InterstitialAvailable is not set back to false here after a show, so the service is asked
  // again: between a show and the next load it has none ready.
  if (InterstitialBlocked(placement)) {
    LogManager::Log("Interstitial Placement Capped or Off");
    return;
  }
  Service().ShowInterstitial(placement);
}

bool AdManager::InterstitialBlocked(const std::string& placement) const {
  return Service().IsInterstitialPlacementCapped(placement) || !Service().IsInterstitialReady();
}

void AdManager::OnInterstitialReady() {
  if (!InterstitialShowOnLoad) {
    InterstitialAvailable = true;
    return;
  }
  if (!InterstitialBlocked(InterstitialPlacementToShowOnLoad))
    Service().ShowInterstitial(InterstitialPlacementToShowOnLoad);
}

void AdManager::ShowRewardedVideoHere(const std::string& placement, Callback callback) {
  // One video at a time: a second request would replace the playing one's reward.
  if (videoRequested_) {
    LogManager::Log("a rewarded video is playing; the request for " + placement + " is refused");
    return;
  }
  // Tested after the busy check, so a request refused during a video neither opens the dialog nor
  // raises the failure event.
  if (!RewardedVideosAvailable) {
    DialogSystem::OpenGenericDialog(NoVideosTitle, NoVideosText, DialogSystem::OpenMethod::Stack);
    rewardedVideoFailed.Raise();
    return;
  }
  // A capped placement shows nothing, so its callback is not kept for a later video's reward.
  if (Service().IsRewardedVideoPlacementCapped(placement)) return;
  // The callback and the flag are set before the service is called. If it reported a failure from
  // within that call, setting them afterwards would leave the slot taken with no video to free it.
  rewardCallback = std::move(callback);
  videoRequested_ = true;
  Service().ShowRewardedVideo(placement);
}

void AdManager::OnVideoShowing(bool showing) {
  // Remembered as well as applied, because RunReward looks at it after the payout delay.
  videoShowing_ = showing;
  MuteBackgroundMusic(showing);
}

void AdManager::OnRewarded(const std::string& placement) {
  // Taken, not copied: a second report for this video, or a later video, finds none.
  Callback reward = std::exchange(rewardCallback, nullptr);
  if (!reward) {
    LogManager::Log("rewarded callback is null (" + placement + ")");
    return;
  }
  // The delayed call owns the callback, so a new request made within the 0.1 s cannot replace the
  // reward already earned.
  Invoke("reward", RewardDelay, [this, reward = std::move(reward)] { RunReward(reward); });
}

void AdManager::RunReward(Callback reward) {
  // A reward reported after the video closed must not silence the music again.
  if (videoShowing_) MuteBackgroundMusic(true);
  // Pays first, so listeners of OnRewardedAdComplete find the reward already given.
  reward();
  OnRewardedAdComplete.Raise();
}

void AdManager::OnImpression(const std::optional<platform::AdImpression>& impression) {
  // Tests whether a revenue is present, not its size: a reported revenue of zero is still logged,
  // a missing one is not.
  if (!impression || !impression->revenue) return;
  Velkrin::LogAdImpression("default", *impression->revenue,
                           Tolvane::MakeParams({{"ad_platform", Service().MediationName()},
                                                {"ad_source", impression->adNetwork},
                                                {"ad_unit_name", impression->instanceName},
                                                {"ad_format", impression->adUnit},
                                                {"currency", std::string("USD")}}));
}

void AdManager::MuteBackgroundMusic(bool mute) {
  // Without an AppAudio in the scene there is nothing to mute, and the video flow goes on.
  if (AppAudio* audio = AudioController::Find<AppAudio>()) audio->MuteBackgroundMusic(mute);
}
