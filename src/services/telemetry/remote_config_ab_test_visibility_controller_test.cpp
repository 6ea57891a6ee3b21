/*
 * Checks that the component reads its remote boolean once, at creation, and falls back to its
 * default when the key is missing. Each case activates values, builds a scene with one switched
 * object, then activates the opposite value to show that the object no longer reacts.
 */
#include "services/telemetry/remote_config_ab_test_visibility_controller.h"

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "platform/device_info.h"
#include "services/telemetry/remote_config_manager.h"

namespace {

class VisibilityControllerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    // Status and values are static, so they are cleared on both sides of each test.
    RemoteConfigManager::ResetForTests();
    platform::DeviceInfo::SetNetworkReachableForTests(true);
  }
  void TearDown() override {
    RemoteConfigManager::ResetForTests();
    // Removes the override, which would otherwise outlast the test.
    platform::DeviceInfo::SetNetworkReachableForTests(std::nullopt);
    engine::EngineTest::TearDown();
  }
  // A scene with one switched object, built as a scene builder would set it up.
  static engine::SceneObject* Build(const std::string& key, bool defaultState) {
    engine::SceneManager& scenes = engine::Engine::Instance().Scenes();
    scenes.RegisterBuilder("Store", [key, defaultState](engine::Scene& scene) {
      auto& controller = scene.CreateObject("Badge").AddComponent<RemoteConfigABTestVisibilityController>();
      controller.remoteConfigKey = key;
      controller.defaultState = defaultState;
    });
    scenes.Load("Store");
    // Lets the load finish and the object wake before it is looked up.
    for (int i = 0; i < 3; ++i) Step();
    return scenes.FindObject("Badge");
  }
};

TEST_F(VisibilityControllerTest, TheRemoteBooleanOrTheDefaultDecidesOnceAtCreation) {
  struct Case {
    std::map<std::string, std::string> remote;
    bool defaultState;
    bool shown;
  };
  // "TRUE" covers upper case; the empty maps leave the decision to the default.
  const Case cases[] = {
      {{{"badge", "false"}}, true, false}, {{{"badge", "TRUE"}}, false, true},
      {{}, true, true},                    {{}, false, false},
  };
  for (const Case& c : cases) {
    // Must come before Build, since the value is read only as the object wakes.
    RemoteConfigManager::SetActivatedValues(c.remote);
    engine::SceneObject* badge = Build("badge", c.defaultState);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->ActiveSelf(), c.shown);
    // A later fetch changes nothing.
    RemoteConfigManager::SetActivatedValues({{"badge", c.shown ? "false" : "true"}});
    Step();
    EXPECT_EQ(badge->ActiveSelf(), c.shown);
  }
}

}  // namespace
