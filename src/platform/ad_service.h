#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"

namespace platform {

// One ad shown, as the mediation service reports it; revenue is absent when it reported none.
struct AdImpression {
  std::string adNetwork;
  std::string instanceName;
  std::string adUnit;
  std::optional<double> revenue;
};

// The ad-mediation service: rewarded videos and interstitials by placement, placement capping,
// impression revenue and its ad-quality monitor. Its events are raised on the main thread; a
// video's reward may come before or after its close. Main thread only.
class AdService {
public:
  enum class AdUnit { RewardedVideo, Interstitial };

  virtual ~AdService() = default;

  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsInterstitialPlacementCapped(const std::string& placement) const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool IsRewardedVideoPlacementCapped(const std::string& placement) const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  // The app went to the background (true) or came back.
  virtual void SetPaused(bool paused) = 0;
  // Starts the ad-quality monitor with informational logging.
  virtual void InitAdQuality(const std::string& appKey) = 0;
  virtual void SendCustomMediationRevenue(double revenue, const std::string& mediationNetwork, AdUnit adType) = 0;
  // The service's name in analytics.
  virtual std::string MediationName() const = 0;

  engine::Event<> rewardedVideoOpened, rewardedVideoClosed, rewardedVideoStarted, rewardedVideoEnded;
  engine::Event<bool> rewardedVideoAvailabilityChanged;
  engine::Event<const std::string&> rewardedVideoRewarded, rewardedVideoClicked;
  engine::Event<const std::string&> rewardedVideoShowFailed;
  engine::Event<> interstitialReady, interstitialLoadFailed, interstitialShowSucceeded, interstitialShowFailed,
      interstitialClicked, interstitialOpened, interstitialClosed;
  engine::Event<const std::optional<AdImpression>&> impressionSuccess;

  // The service in use: the stand-in unless a test or a platform build put another in its place.
  static AdService& Current();
  static void Set(std::unique_ptr<AdService> service);
  static void ResetForTests();
};

// Plays every ad for videoSeconds of game time. Rewarded videos are available from the frame after
// Init; the next video ends as nextOutcome says, and later ones reward again.
class AdServiceStandIn : public AdService {
public:
  enum class VideoOutcome { Reward, RewardAfterClose, Skip, Fail };

  void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitialLoaded_; }
  bool IsInterstitialPlacementCapped(const std::string& placement) const override;
  void ShowInterstitial(const std::string& placement) override;
  bool IsRewardedVideoPlacementCapped(const std::string& placement) const override;
  void ShowRewardedVideo(const std::string& placement) override;
  void SetPaused(bool paused) override { this->paused = paused; }
  void InitAdQuality(const std::string& appKey) override;
  void SendCustomMediationRevenue(double revenue, const std::string& mediationNetwork, AdUnit adType) override;
  std::string MediationName() const override { return "stand-in mediation"; }

  // "reward", "late-reward", "skip" or "fail"; none for another text.
  static std::optional<VideoOutcome> ParseOutcome(std::string_view text);

  double videoSeconds = 1.0;
  VideoOutcome nextOutcome = VideoOutcome::Reward;
  std::set<std::string> cappedPlacements;
  bool paused = false;
  bool initialised = false;
  bool adQualityStarted = false;
  int customRevenueRecords = 0;
  std::vector<std::string> shownPlacements;

private:
  engine::Routine PlayRewardedVideo(std::string placement, VideoOutcome outcome);
  engine::Routine PlayInterstitial();
  engine::Routine ReportLater(std::function<void()> report);

  bool interstitialLoaded_ = false;
  bool playing_ = false;
  // The engine's routines may outlive the stand-in; they stop when this is gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace platform
