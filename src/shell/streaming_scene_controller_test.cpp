/*
 * Runs the controller against a real scene manager whose scenes are made by small registered
 * builders. Every test starts on the single-mode scene "Table", loads or unloads additive scenes
 * over it, and checks callbacks, the active list and how often the menu was built.
 */
#include "shell/streaming_scene_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/engine_test_fixture.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace {

using Kind = StreamingSceneController::AdditiveSceneType;

// The controller's list is static, so it is cleared on both sides of each test. The build counter
// tells a true load from a call that found the scene already there.
class StreamingSceneControllerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    StreamingSceneController::ResetForTests();
    auto& scenes = engine::SceneManager::Instance();
    scenes.RegisterBuilder("Table", [](engine::Scene& scene) { scene.CreateObject("Felt"); });
    scenes.RegisterBuilder("Additive_GameMenu", [this](engine::Scene& scene) {
      ++menuBuilds;
      scene.CreateObject("Menu");
    });
    scenes.RegisterBuilder("Additive_DailyBonus", [](engine::Scene& scene) { scene.CreateObject("Bonus"); });
    // Puts a base screen in place, and the step lets the load finish before the test begins.
    scenes.Load("Table");
    Step();
  }
  void TearDown() override {
    StreamingSceneController::ResetForTests();
    EngineTest::TearDown();
  }
  // Starts the routine and steps frames until it ends; answers the frames it took.
  int RunToEnd(engine::Routine routine) {
    bool ended = false;
    // The routine and the flag are passed as parameters, not captured: a coroutine keeps its
    // parameters, while the captures of this temporary lambda would be gone once it resumes.
    engine::Engine::Instance().StartRoutine([](engine::Routine inner, bool* done) -> engine::Routine {
      co_await inner;
      *done = true;
    }(std::move(routine), &ended));
    int frames = 0;
    // The limit of 20 frames turns a routine that never ends into a failed check instead of a
    // hang.
    while (!ended && frames < 20) {
      Step();
      ++frames;
    }
    EXPECT_TRUE(ended);
    return frames;
  }

  int menuBuilds = 0;
};

TEST_F(StreamingSceneControllerTest, NamesTheTwoKindsAndNothingElse) {
  EXPECT_EQ(StreamingSceneController::GetSceneName(Kind::GameMenu), "Additive_GameMenu");
  EXPECT_EQ(StreamingSceneController::GetSceneName(Kind::DailyBonus), "Additive_DailyBonus");
  // 7 is no enumerator, so the switch falls through to the empty name.
  EXPECT_EQ(StreamingSceneController::GetSceneName(static_cast<Kind>(7)), "");
}

TEST_F(StreamingSceneControllerTest, LoadAddsTheSceneOnTopAndALoadedKindCallsBackAtOnce) {
  int calls = 0;
  // A real load has to suspend, so it takes at least one frame.
  EXPECT_GE(RunToEnd(StreamingSceneController::LoadAdditiveScene(Kind::GameMenu, [&] { ++calls; })), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(StreamingSceneController::ActiveScenes(), std::vector<std::string>{"Additive_GameMenu"});
  EXPECT_NE(engine::SceneManager::Instance().GetSceneByName("Table"), nullptr) << "additive keeps the screen";

  // Already there: the callback runs inside the call and nothing loads.
  engine::Routine again = StreamingSceneController::LoadAdditiveScene(Kind::GameMenu, [&] { ++calls; });
  // StartRoutine runs the routine up to its first wait; with the scene already listed there is
  // none, so the second callback has happened before any step.
  engine::Engine::Instance().StartRoutine(std::move(again));
  EXPECT_EQ(calls, 2);
  Step();
  EXPECT_EQ(menuBuilds, 1);
  EXPECT_EQ(StreamingSceneController::ActiveScenes().size(), 1u);
}

TEST_F(StreamingSceneControllerTest, UnloadOfAKindNotLoadedCallsBackAtOnceAndUnloadsNothing) {
  // Loading through the scene manager directly leaves the controller's list empty, although the
  // scene exists.
  engine::SceneManager::Instance().Load("Additive_DailyBonus", engine::LoadMode::Additive);
  Step();
  int calls = 0;
  engine::Engine::Instance().StartRoutine(
      StreamingSceneController::UnloadAdditiveScene(Kind::DailyBonus, [&] { ++calls; }));
  EXPECT_EQ(calls, 1);
  Step();
  EXPECT_NE(engine::SceneManager::Instance().GetSceneByName("Additive_DailyBonus"), nullptr)
      << "a scene someone else loaded is not this controller's to unload";
}

// After an unload the name is off the list, so the next load builds the menu a second time.
TEST_F(StreamingSceneControllerTest, LoadThenUnloadEmptiesTheListAndASecondLoadLoadsAgain) {
  int loads = 0;
  int unloads = 0;
  RunToEnd(StreamingSceneController::LoadAdditiveScene(Kind::GameMenu, [&] { ++loads; }));
  RunToEnd(StreamingSceneController::UnloadAdditiveScene(Kind::GameMenu, [&] { ++unloads; }));
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(unloads, 1);
  EXPECT_TRUE(StreamingSceneController::ActiveScenes().empty());
  EXPECT_EQ(engine::SceneManager::Instance().GetSceneByName("Additive_GameMenu"), nullptr);

  RunToEnd(StreamingSceneController::LoadAdditiveScene(Kind::GameMenu));
  EXPECT_EQ(menuBuilds, 2);
}

TEST_F(StreamingSceneControllerTest, AScreenChangeThatDropsTheSceneLetsItLoadAgain) {
  RunToEnd(StreamingSceneController::LoadAdditiveScene(Kind::GameMenu));
  // A single-mode load drops the additive scene without telling the controller, whose list still
  // holds the name.
  engine::SceneManager::Instance().Load("Table");
  Step();
  EXPECT_TRUE(StreamingSceneController::ActiveScenes().empty());
  // IsActive also looks for the live scene, so the leftover name does not block this load and the
  // build count reaches 2.
  RunToEnd(StreamingSceneController::LoadAdditiveScene(Kind::GameMenu));
  EXPECT_EQ(menuBuilds, 2);
}

}  // namespace
