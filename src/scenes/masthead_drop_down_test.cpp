#include "scenes/masthead_drop_down.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/engine_test_fixture.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "lobby/masthead_controller.h"

namespace {

// A top bar with its drop-down, in a scene loaded as the screens are.
class MastheadDropDownTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::Instance().RegisterBuilder("TopBar", [](engine::Scene& scene) {
      engine::SceneObject& bar = scene.CreateObject("Masthead");
      engine::UiRect(bar);
      scenes::AddMastheadDropDown(bar, bar.AddComponent<MastheadController>());
    });
    engine::SceneManager::Instance().Load("TopBar");
    Step();
    Step();
    masthead = MastheadController::Instance();
    ASSERT_NE(masthead, nullptr);
  }

  MastheadController* masthead = nullptr;
};

TEST_F(MastheadDropDownTest, TheMenuButtonTogglesTheDropDownAndOnlyADevelopmentBuildOffersTheAdminEntry) {
  engine::SceneObject* dropDown = masthead->dropDownMenu;
  ASSERT_NE(dropDown, nullptr);
  EXPECT_FALSE(dropDown->ActiveSelf());
  engine::SceneObject* menu = masthead->Object().FindChild("MastheadMenuButton");
  ASSERT_NE(menu, nullptr);
  menu->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_TRUE(dropDown->ActiveSelf());
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  EXPECT_NE(dropDown->FindChild("AdminEntry"), nullptr);
#else
  EXPECT_EQ(dropDown->FindChild("AdminEntry"), nullptr);
  EXPECT_EQ(dropDown->ChildCount(), 1);
#endif
  EXPECT_NE(dropDown->FindChild("AnnouncementsEntry"), nullptr);
  menu->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_FALSE(dropDown->ActiveSelf());
}

}  // namespace
