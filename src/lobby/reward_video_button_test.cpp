/*
 * Tests the lobby's rewarded-video button from press to payout against the scripted adverts of
 * AdvertTest. SetUp sets an award of 1500, creates the advert manager and a button with its label,
 * and steps until the button has started. Each test then raises the click or reads the label,
 * steps time on, and checks the credits and the award dialog.
 */
#include "lobby/reward_video_button.h"

#include <memory>

#include <gtest/gtest.h>

#include "economy/ad_manager.h"
#include "economy/advert_test_fixture.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/video_award_dialog.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

namespace {

class RewardVideoButtonTest : public AdvertTest {
protected:
  void SetUp() override {
    AdvertTest::SetUp();
    // The whole configuration is copied and put back with one field changed, so the other settings
    // keep their values.
    AppConfig config = AppConstants::Config();
    config.watchVideoAward = 1500;
    AppConstants::Configure(config);
    DialogSystem::RegisterDefaultTemplate<VideoAwardDialog>();
    engine::CreateObject("AdManager").AddComponent<AdManager>();
    AdManager::InitAdNetworks();
    engine::SceneObject& object = engine::CreateObject("VideoButton");
    button = &object.AddComponent<engine::Button>();
    label = &object.AddChild("Amount").AddComponent<engine::Text>();
    // btn is left unset, so the component has to find the Button on its own object at start.
    auto& video = object.AddComponent<RewardVideoButton>();
    video.amount = label;
    video.alternativeStoreLayoutButton = true;
    Step(2);
  }

  engine::Button* button = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(RewardVideoButtonTest, TheStoreLayoutShowsTheAwardWithGroupSeparators) {
  EXPECT_EQ(label->text, "1,500 FREE COINS");
}

TEST_F(RewardVideoButtonTest, AWatchedVideoPaysBeforeItsDialogShowsAndClosingItPaysNothingMore) {
  // Stays -1 if the dialog never takes focus, so the later check for 1500 proves both that it
  // showed and that the credits were already there.
  std::int64_t creditsWhenShown = -1;
  const engine::Subscription shown = DialogSystem::OnFocusDialogUpdated().Subscribe([&](Dialog* dialog) {
    if (dynamic_cast<VideoAwardDialog*>(dialog)) creditsWhenShown = CreditManager::Credits();
  });
  button->onClick.Raise();
  Step(90);
  auto* dialog = DialogSystem::Find<VideoAwardDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(creditsWhenShown, 1500);
  dialog->Close();
  Step(30);
  EXPECT_EQ(DialogSystem::Find<VideoAwardDialog>(), nullptr);
  EXPECT_EQ(CreditManager::Credits(), 1500);
}

TEST_F(RewardVideoButtonTest, TheButtonIsNotInteractableWhileItsVideoPlays) {
  button->onClick.Raise();
  // The press alone is not enough: the button's state follows the video in Update, so some steps
  // must run.
  Step(5);
  EXPECT_FALSE(button->interactable);
  Step(90);
  EXPECT_TRUE(button->interactable);
  EXPECT_EQ(CreditManager::Credits(), 1500);
}

TEST_F(RewardVideoButtonTest, ASkippedVideoShowsNoDialogAndPaysNothing) {
  ads->nextOutcome = Outcome::Skip;
  button->onClick.Raise();
  Step(90);
  EXPECT_EQ(DialogSystem::Find<VideoAwardDialog>(), nullptr);
  EXPECT_EQ(CreditManager::Credits(), 0);
}

TEST_F(RewardVideoButtonTest, TheRewardIsPaidWhenTheButtonIsGoneBeforeTheVideoEnds) {
  button->onClick.Raise();
  Step(2);
  // The pointer must not be used after this, so the checks below read only the credits and the
  // dialog system.
  button->Object().Destroy();
  Step(90);
  EXPECT_EQ(CreditManager::Credits(), 1500);
  EXPECT_NE(DialogSystem::Find<VideoAwardDialog>(), nullptr);
}

}  // namespace
