#include "platform/ad_service.h"

#include <utility>

#include "engine/engine.h"

namespace platform {
namespace {

std::unique_ptr<AdService>& Slot() {
  static std::unique_ptr<AdService> service;
  return service;
}

constexpr double kStandInRevenue = 0.01;

}  // namespace

AdService& AdService::Current() {
  if (!Slot()) Slot() = std::make_unique<AdServiceStandIn>();
  return *Slot();
}

void AdService::Set(std::unique_ptr<AdService> service) { Slot() = std::move(service); }

void AdService::ResetForTests() { Slot().reset(); }

std::optional<AdServiceStandIn::VideoOutcome> AdServiceStandIn::ParseOutcome(std::string_view text) {
  if (text == "reward") return VideoOutcome::Reward;
  if (text == "late-reward") return VideoOutcome::RewardAfterClose;
  if (text == "skip") return VideoOutcome::Skip;
  if (text == "fail") return VideoOutcome::Fail;
  return std::nullopt;
}

void AdServiceStandIn::Init(const std::string& /*appKey*/, const std::vector<AdUnit>& /*units*/) {
  initialised = true;
  engine::Engine::Instance().StartRoutine(ReportLater([this] { rewardedVideoAvailabilityChanged.Raise(true); }));
}

void AdServiceStandIn::LoadInterstitial() {
  engine::Engine::Instance().StartRoutine(ReportLater([this] {
    // Set before the event, so a handler that asks IsInterstitialReady already gets true.
    interstitialLoaded_ = true;
    interstitialReady.Raise();
  }));
}

bool AdServiceStandIn::IsInterstitialPlacementCapped(const std::string& placement) const {
  return cappedPlacements.contains(placement);
}

// Shares one set with the interstitials, so capping a placement caps it for both kinds of ad.
bool AdServiceStandIn::IsRewardedVideoPlacementCapped(const std::string& placement) const {
  return cappedPlacements.contains(placement);
}

void AdServiceStandIn::ShowInterstitial(const std::string& placement) {
  // A refusal is raised inside this call, unlike a rewarded video's, which comes a frame later. An
  // interstitial that was loaded stays loaded.
  if (!interstitialLoaded_ || playing_) {
    interstitialShowFailed.Raise();
    return;
  }
  // One load is good for one show; the next needs another LoadInterstitial.
  interstitialLoaded_ = false;
  shownPlacements.push_back(placement);
  engine::Engine::Instance().StartRoutine(PlayInterstitial());
}

void AdServiceStandIn::ShowRewardedVideo(const std::string& placement) {
  // Taken before the checks, so a refused show uses it up too: with Skip set and an ad playing,
  // this call fails and the next video rewards.
  const VideoOutcome outcome = std::exchange(nextOutcome, VideoOutcome::Reward);
  if (!initialised || playing_ || outcome == VideoOutcome::Fail) {
    const std::string error = playing_ ? "an ad is already showing" : "no video could be shown";
    engine::Engine::Instance().StartRoutine(ReportLater([this, error] { rewardedVideoShowFailed.Raise(error); }));
    return;
  }
  shownPlacements.push_back(placement);
  engine::Engine::Instance().StartRoutine(PlayRewardedVideo(placement, outcome));
}

void AdServiceStandIn::InitAdQuality(const std::string& /*appKey*/) { adQualityStarted = true; }

void AdServiceStandIn::SendCustomMediationRevenue(double /*revenue*/, const std::string& /*mediationNetwork*/,
                                                  AdUnit /*adType*/) {
  ++customRevenueRecords;
}

engine::Routine AdServiceStandIn::ReportLater(std::function<void()> report) {
  const std::weak_ptr<int> life = life_;
  co_await engine::NextFrame();
  if (!life.expired()) report();
}

// The placement is taken by value because the routine outlives the call, and a reference could
// dangle after the wait.
engine::Routine AdServiceStandIn::PlayRewardedVideo(std::string placement, VideoOutcome outcome) {
  const std::weak_ptr<int> life = life_;
  playing_ = true;
  rewardedVideoOpened.Raise();
  rewardedVideoStarted.Raise();
  impressionSuccess.Raise(AdImpression{"stand-in network", "stand-in rewarded", "rewarded_video", kStandInRevenue});
  co_await engine::Seconds(videoSeconds);
  if (life.expired()) co_return;
  // Skip raises no reward at all, while RewardAfterClose raises it below.
  if (outcome == VideoOutcome::Reward) rewardedVideoRewarded.Raise(placement);
  rewardedVideoEnded.Raise();
  // Cleared before the close is raised, so a handler may show the next ad straight away.
  playing_ = false;
  rewardedVideoClosed.Raise();
  if (outcome != VideoOutcome::RewardAfterClose) co_return;
  co_await engine::NextFrame();
  // A second wait has passed, so the life check is needed again.
  if (!life.expired()) rewardedVideoRewarded.Raise(placement);
}

engine::Routine AdServiceStandIn::PlayInterstitial() {
  const std::weak_ptr<int> life = life_;
  playing_ = true;
  interstitialOpened.Raise();
  interstitialShowSucceeded.Raise();
  impressionSuccess.Raise(AdImpression{"stand-in network", "stand-in interstitial", "interstitial", kStandInRevenue});
  co_await engine::Seconds(videoSeconds);
  if (life.expired()) co_return;
  playing_ = false;
  interstitialClosed.Raise();
}

}  // namespace platform
