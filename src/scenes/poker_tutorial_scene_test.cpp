/*
 * Loads poker screens, plays their first-play tutorial by pressing the overlay's own buttons, then
 * checks what was logged, earned and shown. Open loads a scene, starts the tutorial through the
 * panel and leaves it in the tutorial field that Tap and PlayBothHands read, so it has to come
 * first. Runs of simulated time between presses let deals and reveals play out. The last test
 * opens no screen: it works out the three-hand wins from hand-made paytables.
 */
#include "scenes/poker_tutorial_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/image.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_item.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/web/federated_user_system.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "poker/games/multihand/glm_manager.h"
#include "tutorials/glm_tutorial.h"
#include "tutorials/vl_tutorial.h"
#include "scenes/built_screen_test_fixture.h"

namespace {

// A poker screen loaded as the app loads it, its tutorial started through the panel's hook and
// played through the overlay's buttons.
class PokerTutorialTest : public BuiltScreenTest {
protected:
  void SetUp() override {
    PanelTest::SetUp();
    ResetScreens();
    // Seeded before a screen loads, so random draws repeat from run to run.
    engine::Random::InitState(7);
    RegisterScreens();
    GiveCoins(1000);
    // Past the first level-up, so only the tutorial moves the balance.
    FederatedUserSystem::GetUser().level = 2;
    FederatedUserSystem::GetUser().xp = 2;
    // The configuration is copied, changed in one field and handed back, so the other settings
    // keep their values.
    AppConfig config = AppConstants::Config();
    config.tutorialAward = 2500;
    AppConstants::Configure(config);
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetScreens();
  }
  static void ResetScreens() {
    ResetScreenAndDoubleUp();
    VLTutorial::ResetForTests();
  }

  void Open(const std::string& scene) {
    engine::SceneManager::Instance().Load(scene);
    // A few frames let the new screen start up before its panel is looked up.
    for (int i = 0; i < 10; ++i) Frame();
    GameInterface* panel = GameInterface::_instance();
    ASSERT_NE(panel, nullptr);
    // The cast gives null when the slot is empty or holds another type. The assertion then returns
    // from Open alone, not from the test that called it.
    tutorial = dynamic_cast<CardavelTutorial*>(panel->tutorial);
    ASSERT_NE(tutorial, nullptr);
    panel->ActivateTutorial();
    Frame();
  }
  static void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    engine::PointerEventData data;
    button->OnPointerClick(data);
    Frame();
  }
  // Positions count from zero: Tap(1) presses the second card.
  void Tap(int position) { Press(tutorial->card[static_cast<std::size_t>(position)]->Object().GetComponent<engine::Button>()); }

  // Both hands up to the collect panel.
  void PlayBothHands() {
    // The Run after a deal or draw gives its animation time to end before the next button is
    // pressed. The order matches the four step names that the first test expects in the log.
    Press(tutorial->dealButton1);
    Run(1.0f);
    for (int position : {1, 3, 4}) Tap(position);
    Press(tutorial->drawButtonStep2);
    Run(4.0f);
    Press(tutorial->dealButtonStep3);
    Run(1.0f);
    for (int position : {1, 2}) Tap(position);
    Press(tutorial->drawButtonStep3);
    Run(5.0f);
  }

  static std::vector<std::string> Logged(const std::string& name, const std::string& parameter) {
    std::vector<std::string> values;
    // An event without the parameter adds an empty string, so the size of the result is still the
    // number of events of that name.
    for (const auto& event : Analytics()->events)
      if (event.name == name) values.push_back(event.parameters.count(parameter) ? event.parameters.at(parameter) : "");
    return values;
  }

  CardavelTutorial* tutorial = nullptr;
};

TEST_F(PokerTutorialTest, ACompleteRunLogsItsStepsThenTheCompletionAndEarnsTwoExperiencePoints) {
  Open("Poker_SinglePlay");
  // A baseline, since the test asks for a gain of exactly 2 and not for a total.
  const int xp = XPManager::UserXP();
  PlayBothHands();
  ASSERT_EQ(tutorial->currentStep, 3);
  EXPECT_EQ(XPManager::UserXP(), xp + 2);
  // Completion belongs to the collect press, so with both hands played nothing is logged yet.
  EXPECT_TRUE(Logged("LogTutorialComplete", "tutorialName").empty());

  Press(tutorial->collectButton);
  Run(3.0f);
  EXPECT_EQ(Logged("LogTutorialStep", "stepName"),
            (std::vector<std::string>{"Deal Step", "4 Aces Step", "Deal Jacks Step", "3 Of A Kind Step"}));
  EXPECT_EQ(Logged("LogTutorialStep", "tutorialName"), std::vector<std::string>(4, "default"));
  EXPECT_EQ(Logged("LogTutorialComplete", "tutorialName").size(), 1u);
  EXPECT_EQ(Logged("LogUserOnBoardingStep", "stepName"), std::vector<std::string>{"new_player_offer_dialog"});
  EXPECT_FALSE(GameInterface::_instance()->tutorialActive);
}

TEST_F(PokerTutorialTest, TheRoundMultiplierScreenDealsItsSecondHandOnlyAfterTheForcedMultiplierHasLanded) {
  Open("GLM_SinglePlay");
  // A cast to a reference throws if the screen built another kind of tutorial, which fails the
  // test at once.
  auto& glm = dynamic_cast<GLMTutorial&>(*tutorial);
  Press(glm.dealButton1);
  Run(1.0f);
  for (int position : {1, 3, 4}) Tap(position);
  Press(glm.drawButtonStep2);
  Run(4.0f);
  Press(glm.betMaxButton);
  const GLMManager* manager = GLMManager::Instance();
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(manager->IsAnimating);
  const auto back = glm.cardBack;
  // The bound of 1000 frames stops an animation that does not end from hanging the test; the
  // assertion after the loop fails instead.
  for (int frame = 0; frame < 1000 && manager->IsAnimating; ++frame) {
    EXPECT_EQ(glm.card[0]->sprite, back);
    Frame();
  }
  ASSERT_FALSE(manager->IsAnimating);
  // The reveal starts in the frame the animation ends and shows its first card 0.3 s later.
  Run(0.4f, 0.016f);
  EXPECT_NE(glm.card[0]->sprite, back);
}

// The last number of a row is the maximum-bet pay. The scene object holds the component, so the
// reference stays good after this returns.
Paytable& PaytableWith(std::vector<PaytableItem> items) {
  auto& paytable = engine::CreateObject("Paytable").AddComponent<Paytable>();
  paytable.paytableItems = std::move(items);
  return paytable;
}

TEST_F(PokerTutorialTest, TheThreeHandWinsComeFromTheMaximumBetPays) {
  const Paytable& withAces = PaytableWith({{EvalType::FourAces, 80, 400},
                                           {EvalType::FourKind, 25, 125},
                                           {EvalType::ThreeKind, 3, 15},
                                           {EvalType::JacksBetter, 1, 5}});
  // 400 from the four-aces row plus 30 from the other rows.
  EXPECT_EQ(VLTutorial::WinOne(withAces), 430);
  EXPECT_EQ(VLTutorial::WinTwo(withAces), 70);
  // Without a four-aces row the aces pay as four of a kind.
  const Paytable& jacks =
      PaytableWith({{EvalType::FourKind, 25, 125}, {EvalType::ThreeKind, 3, 15}, {EvalType::JacksBetter, 1, 5}});
  // 125 takes the place of 400 and the other 30 stays: 155.
  EXPECT_EQ(VLTutorial::WinOne(jacks), 155);
}

}  // namespace
