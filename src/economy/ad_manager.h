#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "platform/ad_service.h"

// Shows the app's interstitials and rewarded videos through the ad-mediation service, keeps
// their availability, mutes the background music while a video shows and reports every
// impression. The one created last is Instance. A rewarded video's callback belongs to the one
// video shown for its request: it runs at most once, and never for a request that showed nothing.
// Main thread only.
class AdManager : public engine::Component {
public:
  using Callback = std::function<void()>;
  using RewardedVideoAvailableHandler = engine::Event<bool>::Handler;
  using RewardedVideoFailedHandler = engine::Event<>::Handler;

  static constexpr const char* NoVideosTitle = "No Videos Available";
  static constexpr const char* NoVideosText = "Please try again later";
  // Seconds between the service's reward report and the payout.
  static constexpr float RewardDelay = 0.1f;

  static AdManager* Instance() { return instance_; }

  bool RewardedVideosAvailable = false;
  bool InterstitialAvailable = false;
  bool InterstitialShowOnLoad = false;
  std::string InterstitialPlacementToShowOnLoad;
  // Raised by the offer dialogs when an offer is shown to a player who never paid; class-wide, so
  // the offers work on screens without the manager.
  static engine::Event<>& OfferShown() {
    static engine::Event<> event;
    return event;
  }

  // Raised once the remote settings are applied and the app has initialised; the support awards
  // are checked then.
  static engine::Event<>& RemoteSettingsApplied() {
    static engine::Event<> event;
    return event;
  }

  static inline engine::Event<bool> rewardedVideoStatusChange;
  static inline engine::Event<> rewardedVideoFailed;
  static inline engine::Event<> OnRewardedAdComplete;

  // Once, at the start-up step of the ad networks.
  static void InitAdNetworks();
  static bool AdNetworksInitialised() { return networksInitialised_; }
  // Through Instance; nothing without one.
  static void ShowInterstitial(const std::string& placement, bool showOnLoad = false);
  // Through Instance; without one no video is available. The callback runs RewardDelay seconds
  // after the service reports the reward. Refused (logged, nothing else) while a video plays.
  static void ShowRewardedVideo(const std::string& placement, Callback callback);
  // From a request handed to the service until its video closes or fails to show.
  static bool RewardedVideoPlaying() { return instance_ && instance_->videoRequested_; }
  // The remote switch of the app-tracking authorisation dialog.
  static bool AppTrackingAuthorizationDialogEnabled();

  // After each remote-configuration fetch or failure.
  void ApplyRemoteSettings();
  // From the second session on, a player who never paid is offered the first-buyer deal.
  static void ShowStartupPromotion();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pause) override;

  bool VideoShowing() const { return videoShowing_; }
  bool HasRewardCallback() const { return static_cast<bool>(rewardCallback); }

  static void ResetForTests();

private:
  void ShowInterstitialHere(const std::string& placement, bool showOnLoad);
  void ShowRewardedVideoHere(const std::string& placement, Callback callback);
  bool InterstitialBlocked(const std::string& placement) const;
  void OnInterstitialReady();
  void OnVideoShowing(bool showing);
  void OnRewarded(const std::string& placement);
  void RunReward(Callback reward);
  void OnImpression(const std::optional<platform::AdImpression>& impression);
  static void MuteBackgroundMusic(bool mute);

  Callback rewardCallback;
  bool videoShowing_ = false;
  bool videoRequested_ = false;
  // Opened and not closed yet: a show failure then belongs to another request.
  bool videoOpen_ = false;
  std::vector<engine::Subscription> serviceEvents_;
  engine::Subscription configFetched_, configFailed_;
  static inline AdManager* instance_ = nullptr;
  static inline bool networksInitialised_ = false;
};
