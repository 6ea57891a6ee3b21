/*
 * Builds the panel by hand and clicks each button, checking the shared multiplier after every
 * click.
 */
#include "shell/set_credit_multiplier_testing.h"

#ifdef TRESMONTE_DEV_TOOLS

#include "engine/engine_test_fixture.h"
#include "engine/pointer_events.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "shell/app_constants.h"

namespace {

class SetCreditMultiplierTestingTest : public engine::EngineTest {};

TEST_F(SetCreditMultiplierTestingTest, EachButtonSetsItsMultiplier) {
  // The multiplier is static state, so it is reset here and again at the end to keep other tests
  // independent.
  AppConstants::ResetForTests();
  engine::SceneObject& panel = engine::Engine::Instance().Scenes().PersistentScene().CreateObject("Panel");
  auto& testing = panel.AddComponent<SetCreditMultiplierTesting>();
  testing.btn_X1 = &panel.AddChild("btn_X1").AddComponent<engine::Button>();
  testing.btn_X2 = &panel.AddChild("btn_X2").AddComponent<engine::Button>();
  testing.btn_X4 = &panel.AddChild("btn_X4").AddComponent<engine::Button>();
  // The buttons must be assigned before this step, because Start subscribes only to those it finds
  // set.
  Step();
  testing.btn_X4->onClick.Raise();
  EXPECT_EQ(AppConstants::CreditMultiplier, 4);
  testing.btn_X2->onClick.Raise();
  EXPECT_EQ(AppConstants::CreditMultiplier, 2);
  testing.btn_X1->onClick.Raise();
  EXPECT_EQ(AppConstants::CreditMultiplier, 1);
  AppConstants::ResetForTests();
}

}  // namespace

#endif
