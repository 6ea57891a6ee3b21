#include "economy/ad_manager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "economy/advert_test_fixture.h"
#include "economy/new_player_offer_dialog.h"
#include "engine/audio_source.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "services/telemetry/kx_notification_manager.h"
#include "shell/app_audio.h"
#include "shell/dialog_system.h"

namespace {

// A fresh stand-in service, an advert manager, the lobby music and the dialog manager.
class AdManagerTest : public AdvertTest {
protected:
  void SetUp() override {
    AdvertTest::SetUp();
    KxNotificationManager::ResetForTests();
    // The no-videos message opens as a GenericDialog, so its template has to be registered before
    // a request is made without a video.
    DialogSystem::RegisterDefaultTemplate<GenericDialog>();
    engine::SceneObject& audioObject = engine::CreateObject("Audio");
    music = &audioObject.AddChild("LobbyMusic").AddComponent<engine::AudioSource>();
    audioObject.AddComponent<AppAudio>().lobbyBackgroundMusic = music;
    manager = &engine::CreateObject("AdManager").AddComponent<AdManager>();
  }

  // Past the video's second, the late reward and the payout delay.
  static void PlayOut() { Step(90); }

  void StartNetworks() {
    AdManager::InitAdNetworks();
    // Gives the service's answers two frames to reach the manager; without them
    // RewardedVideosAvailable could still be false at the first request.
    Step(2);
  }

  engine::AudioSource* music = nullptr;
  AdManager* manager = nullptr;
};

TEST_F(AdManagerTest, ARewardedVideoPaysOnceATenthOfASecondLaterAndThenAnnouncesTheCompletion) {
  StartNetworks();
  ASSERT_TRUE(manager->RewardedVideosAvailable);
  int paid = 0, completions = 0;
  // The subscription is held in a variable for the whole test, since letting it go would end the
  // listening. The check inside the handler proves the order, which the final counts alone could
  // not.
  const engine::Subscription complete = AdManager::OnRewardedAdComplete.Subscribe([&] {
    EXPECT_EQ(paid, 1) << "the reward runs before the completion is announced";
    ++completions;
  });
  AdManager::ShowRewardedVideo("Lobby", [&] { ++paid; });
  Step(61);  // the second of video ends; the reward is reported
  EXPECT_EQ(paid, 0) << "paid 0.1 s after the report, not at once";
  PlayOut();
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(AdManagerTest, ARewardCallbackBelongsToTheOneVideoShownForItsRequest) {
  StartNetworks();
  int first = 0, capped = 0, second = 0;
  AdManager::ShowRewardedVideo("Lobby", [&] { ++first; });
  PlayOut();
  ASSERT_EQ(first, 1);

  // A capped request shows nothing, so a reward the service reports later pays nobody.
  ads->cappedPlacements.insert("Lobby");
  AdManager::ShowRewardedVideo("Lobby", [&] { ++capped; });
  ads->rewardedVideoRewarded.Raise("Lobby");
  PlayOut();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(capped, 0);

  // A second video pays its own callback once, even when the service reports its reward twice.
  ads->cappedPlacements.clear();
  AdManager::ShowRewardedVideo("Lobby", [&] { ++second; });
  // Steps past the end of the video, so the service's own report has taken the callback and
  // started the delay. The report raised next is the duplicate and must find nothing.
  Step(61);
  ads->rewardedVideoRewarded.Raise("Lobby");
  PlayOut();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(capped, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(manager->HasRewardCallback());
}

TEST_F(AdManagerTest, ARequestWhileAVideoPlaysIsRefusedAndTheFirstStillPaysOnce) {
  StartNetworks();
  int first = 0, second = 0, third = 0;
  AdManager::ShowRewardedVideo("Lobby", [&] { ++first; });
  // A few frames let the video open. From then on videoOpen_ makes the manager ignore the failure
  // raised below, which would otherwise discard the first request's callback and free the slot.
  Step(5);
  EXPECT_TRUE(AdManager::RewardedVideoPlaying());
  AdManager::ShowRewardedVideo("Lobby", [&] { ++second; });
  // A show failure the service reports meanwhile is not the open video's.
  ads->rewardedVideoShowFailed.Raise("an ad is already showing");
  PlayOut();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // A single shown placement proves that the second request was refused before it reached the
  // service.
  EXPECT_EQ(ads->shownPlacements.size(), 1u);
  EXPECT_FALSE(AdManager::RewardedVideoPlaying());

  AdManager::ShowRewardedVideo("Lobby", [&] { ++third; });
  PlayOut();
  EXPECT_EQ(third, 1) << "a request after the video closed plays";
}

TEST_F(AdManagerTest, VideosThatAreSkippedOrFailPayNothing) {
  StartNetworks();
  int paid = 0, failures = 0;
  const engine::Subscription failed = AdManager::rewardedVideoFailed.Subscribe([&] { ++failures; });
  // A skipped video closes without a reward and without a failure, so the one failure counted at
  // the end comes from the second request.
  ads->nextOutcome = Outcome::Skip;
  AdManager::ShowRewardedVideo("Lobby", [&] { ++paid; });
  PlayOut();
  ads->nextOutcome = Outcome::Fail;
  AdManager::ShowRewardedVideo("Lobby", [&] { ++paid; });
  PlayOut();
  // A stray reward report after the failure finds no callback.
  ads->rewardedVideoRewarded.Raise("Lobby");
  PlayOut();
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(failures, 1);
}

TEST_F(AdManagerTest, TheMusicIsMutedWhileAVideoShowsAndNotLeftMutedByALateReward) {
  StartNetworks();
  int paid = 0;
  // The video closes before its reward is reported, so RunReward runs with videoShowing_ already
  // false. Muting there regardless would leave the music silent, with no later close event to undo
  // it.
  ads->nextOutcome = Outcome::RewardAfterClose;
  AdManager::ShowRewardedVideo("Lobby", [&] { ++paid; });
  Step(2);
  EXPECT_TRUE(music->mute);
  EXPECT_TRUE(manager->VideoShowing());
  PlayOut();
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(manager->VideoShowing());
  EXPECT_FALSE(music->mute);
}

TEST_F(AdManagerTest, WithoutAVideoTheNoVideosDialogOpensOnceAndEachRequestFails) {
  int failures = 0, paid = 0;
  const engine::Subscription failed = AdManager::rewardedVideoFailed.Subscribe([&] { ++failures; });
  // The networks are not started here, so RewardedVideosAvailable keeps its initial false and the
  // request takes the no-video path.
  AdManager::ShowRewardedVideo("Lobby", [&] { ++paid; });
  Step(3);
  AdManager::ShowRewardedVideo("Lobby", [&] { ++paid; });
  Step(3);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(paid, 0);
  // Two requests raise two failures, yet one dialog is open: the second request must not stack a
  // copy on the first.
  ASSERT_EQ(DialogSystem::ActiveDialogs().size(), 1u);
  auto* dialog = dynamic_cast<GenericDialog*>(DialogSystem::ActiveDialogs().front());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title, "No Videos Available");
  EXPECT_EQ(dialog->description, "Please try again later");
}

TEST_F(AdManagerTest, AnEarlyStartupRequestIsOnlyRememberedAndALaterPlacementShowsTheInterstitial) {
  // Asked before the networks start, so the placement is only stored. With showOnLoad false, the
  // later ready event sets InterstitialAvailable and shows nothing.
  AdManager::ShowInterstitial("Startup", false);
  EXPECT_EQ(manager->InterstitialPlacementToShowOnLoad, "Startup");
  EXPECT_FALSE(manager->InterstitialShowOnLoad);
  StartNetworks();
  EXPECT_TRUE(manager->InterstitialAvailable);
  EXPECT_TRUE(ads->shownPlacements.empty());

  AdManager::ShowInterstitial("Home_Screen", false);
  ASSERT_EQ(ads->shownPlacements, std::vector<std::string>{"Home_Screen"});
  // The shown interstitial is used up. Only its close makes the manager load another, which
  // PlayOut gives time to happen.
  EXPECT_FALSE(ads->IsInterstitialReady());
  PlayOut();
  EXPECT_TRUE(ads->IsInterstitialReady()) << "the next interstitial is requested as one closes";

  // An interstitial is ready again at this point, so the unchanged count below is due to the cap
  // alone.
  ads->cappedPlacements.insert("Home_Screen");
  AdManager::ShowInterstitial("Home_Screen", false);
  EXPECT_EQ(ads->shownPlacements.size(), 1u);
}

TEST_F(AdManagerTest, EveryImpressionWithRevenueIsReported) {
  StartNetworks();
  AdManager::ShowRewardedVideo("Lobby", [] {});
  // Neither raised event may be logged: the first carries no impression, the second an impression
  // without revenue. The one record counted below comes from the video itself.
  ads->impressionSuccess.Raise(std::nullopt);
  ads->impressionSuccess.Raise(platform::AdImpression{"net", "inst", "banner", std::nullopt});
  PlayOut();
  int impressions = 0;
  for (const auto& event : EconomyTest::Analytics()->events) {
    if (event.name != "LogAdImpression") continue;
    ++impressions;
    // The caller's own dictionary: the placement travels in the typed call only.
    EXPECT_FALSE(event.parameters.contains("placement"));
    EXPECT_EQ(event.parameters.at("ad_platform"), ads->MediationName());
    EXPECT_EQ(event.parameters.at("ad_format"), "rewarded_video");
    EXPECT_EQ(event.parameters.at("currency"), "USD");
  }
  EXPECT_EQ(impressions, 1);
}

TEST_F(AdManagerTest, TheMadeUpRevenueRecordIsSentByDevelopmentBuildsOnly) {
  AppConfig config = AppConstants::Config();
  // The made-up record is sent only inside the ad-quality branch. With the feature off, the
  // expected zero would hold in any build and prove nothing.
  config.adQualityEnabled = true;
  AppConstants::Configure(config);
  AdManager::InitAdNetworks();
  EXPECT_TRUE(ads->adQualityStarted);
#ifdef TRESMONTE_DEV_TOOLS
  EXPECT_EQ(ads->customRevenueRecords, 1);
#else
  EXPECT_EQ(ads->customRevenueRecords, 0);
#endif
}

TEST_F(AdManagerTest, AFailedRemoteFetchReschedulesNotificationsAndAsksForTheStartupInterstitial) {
  StartNetworks();
  // Raises only the failure event, so both results must come from the failure subscription. The
  // startup interstitial shows at once because the networks have already reported one ready.
  RemoteConfigManager::OnConfigFailed().Raise();
  EXPECT_EQ(KxNotificationManager::ScheduleCount(), 1);
  EXPECT_EQ(ads->shownPlacements, std::vector<std::string>{"Startup"});
}

TEST_F(AdManagerTest, TheStartupPromotionIsForAPlayerWhoNeverPaidFromTheSecondSessionOn) {
  DialogSystem::RegisterDefaultTemplate<NewPlayerOfferDialog>();
  struct Case {
    int session;
    bool payer;
    bool offered;
  };
  // The first two cases each break one condition, the first session and a player who has paid.
  // Only the third, session 2 without a payment, meets both.
  for (const Case c : {Case{1, false, false}, Case{2, true, false}, Case{2, false, true}}) {
    // Closes what the previous case opened and gives it two frames to go, so Find cannot report an
    // old dialog as a new offer.
    DialogSystem::CloseAll();
    Step(2);
    // Writes the session number straight into the stored settings, so the case needs no earlier
    // sessions to be played.
    engine::StoredSettings::SetInt(Persistence::SessionKey, c.session);
    FederatedUserSystem::GetUser().payer = c.payer;
    AdManager::ShowStartupPromotion();
    Step(3);
    EXPECT_EQ(DialogSystem::Find<NewPlayerOfferDialog>() != nullptr, c.offered) << c.session << " " << c.payer;
  }
}

}  // namespace
