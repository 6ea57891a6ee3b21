#include "scenes/pellmire_tutorial_scene.h"

#include <gtest/gtest.h>

#include "economy/achievement_pop_up_display.h"
#include "economy/credit_manager.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "poker/round/game_interface.h"
#include "poker/round/panel_test_fixture.h"
#include "poker/round/tutorial.h"
#include "scenes/register_all.h"
#include "shell/app_constants.h"
#include "tutorials/pellmire_tutorial.h"

namespace {

// The wheel poker tutorial started on the built portrait screen.
class PellmireTutorialSceneTest : public PanelTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    Reset();
    engine::Random::InitState(7);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    engine::SceneManager::Instance().Load("Pellmire_Portrait");
    Run(0.5f);
    GameInterface::_instance()->ActivateTutorial();
    Run(0.1f);
    tutorial = PellmireTutorial::Instance();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->TutorialActive);
  }
  void TearDown() override {
    PanelTest::TearDown();
    Reset();
  }
  static void Reset() {
    ResetBuiltScreen();
    PellmireTutorial::ResetForTests();
    AchievementPopUpDisplay::ResetForTests();
  }

  PellmireTutorial* tutorial = nullptr;
};

// The pop-ups' flag is the app's: a screen left mid-tutorial must not keep them away for the run.
TEST_F(PellmireTutorialSceneTest, LeavingMidTutorialGivesTheAchievementPopUpsBack) {
  EXPECT_TRUE(AchievementPopUpDisplay::NotificationsSuppressed());
  engine::SceneManager::Instance().Load("Spin");
  Run(0.5f);
  EXPECT_FALSE(AchievementPopUpDisplay::NotificationsSuppressed());
  EXPECT_EQ(PellmireTutorial::Instance(), nullptr);
}

// It sets no completion flag and may run again: the award is paid once per device, however
// often the reward dialog closes.
TEST_F(PellmireTutorialSceneTest, TheAwardIsPaidOnceAcrossClosesAndRuns) {
  const std::int64_t before = CreditManager::Credits();
  tutorial->CollectPressed();
  tutorial->CollectPressed();
  EXPECT_EQ(CreditManager::Credits(), before + AppConstants::TutorialAward());
  EXPECT_FALSE(tutorial->TutorialActive);
  EXPECT_FALSE(AchievementPopUpDisplay::NotificationsSuppressed());
  EXPECT_FALSE(engine::StoredSettings::HasKey(Tutorial::TutorialCompleteKey));

  GameInterface::_instance()->ActivateTutorial();
  Run(0.1f);
  ASSERT_TRUE(tutorial->TutorialActive);
  tutorial->CollectPressed();
  EXPECT_EQ(CreditManager::Credits(), before + AppConstants::TutorialAward());
}

}  // namespace
