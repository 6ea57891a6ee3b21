/*
 * Builds a small app around the real coordinator: in-memory settings, a tiny content manifest, and
 * scene builders that run when a scene is loaded by name. SetUp clears the engine and service
 * statics, registers all this and loads the start scene, whose builder fills the widget pointers
 * that tests inspect. Tests then advance time by hand through Step and StepUntil, so waits and
 * fades are measured in simulated frames.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/app_investigator_bridge.h"
#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "economy/promo_manager.h"
#include "engine/canvas_group.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/time.h"
#include "poker/core/game_data.h"
#include "lobby/game_menu.h"
#include "platform/device_info.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "shell/aspect_ratio_detector.h"
#include "shell/dialog_system.h"
#include "shell/loading.h"
#include "shell/loading_interface.h"
#include "shell/loading_tip.h"
#include "shell/streaming_scene_controller.h"
#include "startup/loading_coordinator.h"

// A start scene with the loading screen and its coordinator, the two lobby scenes, the flush
// scene and two game scenes; artwork for GameA only, and a fallback.
class LoadingTest : public ::testing::Test {
protected:
  // Seconds per frame: a 0.2 s fade takes four frames, and StepUntil's 400 frames give 20 s,
  // enough to outlast the default 10 s sign-in wait.
  static constexpr float kFrame = 0.05f;

  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    engine::StoredSettings::UseInMemory();
    // A fixed seed makes random choices repeat from run to run.
    engine::Random::InitState(1);
    // Must come before the settings, manifest and scenes below, since it also resets the content
    // and the daily bonus state.
    ResetServices();
    // The daily window opens far ahead: a bonus is due only when a test marks one.
    engine::StoredSettings::SetInt(DailyBonusSystem::StartTimeKey, INT32_MAX);
    engine::StoredSettings::SetInt(DailyBonusSystem::ResetFixKey, 1);
    // Defines the two artwork keys that BuildLoadingScreen hands to the loading screen.
    engine::Content::LoadManifestText(R"({"assets": [
        {"key": "Art_SinglePlay", "type": "sprite", "path": "sprites/loading/SinglePlay.png"},
        {"key": "Art_Fallback", "type": "sprite", "path": "sprites/loading/fallback.png"}]})");
    auto& scenes = engine::SceneManager::Instance();
    scenes.RegisterBuilder("Start", [this](engine::Scene& scene) { BuildLoadingScreen(scene); });
    scenes.RegisterBuilder("Additive_GameMenu",
                           [](engine::Scene& scene) { scene.CreateObject("Menu").AddComponent<GameMenu>(); });
    scenes.RegisterBuilder("Additive_DailyBonus", [](engine::Scene& scene) {
      scene.CreateObject("Bonus").AddComponent<DailyBonusController>();
    });
    scenes.RegisterBuilder("MemoryFlush", [](engine::Scene&) {});
    scenes.RegisterBuilder("GameA", [](engine::Scene& scene) { scene.CreateObject("TableA"); });
    scenes.RegisterBuilder("GameB", [](engine::Scene& scene) { scene.CreateObject("TableB"); });
    scenes.Load("Start");
    // Test bodies use the widget pointers directly, so the start scene has to be up before they
    // begin.
    Step();
  }
  void TearDown() override {
    engine::Engine::Reset();
    ResetServices();
    engine::Log::SetConsoleEnabled(true);
  }

  // These statics outlive a test object and are shared by all tests in the process, so they are
  // cleared both before and after each test. A new service with static state that loading touches
  // belongs here as well.
  static void ResetServices() {
    Loading::ResetForTests();
    LoadingCoordinator::ResetForTests();
    StreamingSceneController::ResetForTests();
    GameMenu::ResetForTests();
    DailyBonusSystem::ResetForTests();
    DailyBonusController::ResetForTests();
    PromoManager::ResetForTests();
    AppInvestigatorBridge::ResetForTests();
    RemoteConfigManager::ResetForTests();
    FederatedUserSystem::ResetForTests();
    DialogSystem::ResetForTests();
    AspectRatioDetector::Reset();
    engine::Screen::Reset();
    engine::Content::Reset();
    // Well above the 1024 MB the low-memory test sets, and restored here so that value cannot leak
    // into another test.
    platform::DeviceInfo::SetSystemMemorySizeForTests(4096);
  }

  void BuildLoadingScreen(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateObject("Loading");
    engine::UiRect(root);
    group = &root.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& art = engine::AddUiChild(root, "Art");
    artwork = &art.AddComponent<engine::Image>();
    // The artwork starts hidden and the logo visible, so a test can tell that the first load
    // swapped them.
    art.SetActive(false);
    logo = &engine::AddUiChild(root, "Logo");
    engine::SceneObject& tipObject = engine::AddUiChild(root, "Tip");
    tip = &tipObject.AddComponent<LoadingTip>();
    tip->tip = &tipObject.AddComponent<engine::Text>();
    tipObject.SetActive(false);
    engine::SceneObject& bar = engine::AddUiChild(root, "Bar");
    screen = &root.AddComponent<LoadingInterface>();
    screen->loadingBar.canvasGroup = &bar.AddComponent<engine::CanvasGroup>();
    screen->loadingBar.fillImage = &bar.AddComponent<engine::Image>();
    screen->loadingBar.statusText = &bar.AddComponent<engine::Text>();
    // Only SinglePlay has its own picture; a load of Trevane has no entry here and is left with
    // the fallback.
    screen->LoadScreens = {{Game::SinglePlay, "Art_SinglePlay"}};
    screen->FallBackLoadingScreen = "Art_Fallback";
    screen->loadScreenImg = artwork;
    screen->loadGrp = group;
    screen->tooltip = tip;
    screen->startupLogoGrp = logo;
    // Added last and to the same object, so the LoadingInterface it drives is already beside it
    // with its fields filled in.
    loading = &root.AddComponent<LoadingCoordinator>();
  }

  static void Step(float seconds = kFrame) { engine::Engine::Instance().Step(seconds); }
  // Steps until pred holds (at most 400 frames); answers whether it did.
  static bool StepUntil(const std::function<bool()>& pred) {
    // The condition is tested before each step and once more for the result, so it may run again
    // after holding; one with side effects must tolerate that. If it holds at the start, no frame
    // is stepped.
    for (int i = 0; i < 400 && !pred(); ++i) Step();
    return pred();
  }
  // Call it before the load whose after-sign-in work should see the count.
  static void SetSessionCount(int count) { engine::StoredSettings::SetInt(Persistence::SessionKey, count); }
  static std::string ActiveSceneName() { return engine::SceneManager::Instance().ActiveScene().Name(); }

  // Runs the app's first load of GameA (SinglePlay) to its end.
  void FirstLoad() {
    Loading::Load(GameLoadInfo{Game::SinglePlay, "GameA"});
    // A failed ASSERT returns from this helper only: the test is marked failed, but its body
    // carries on.
    ASSERT_TRUE(StepUntil([] { return !Loading::IsLoading(); }));
  }

  // Set by BuildLoadingScreen and not owned here; the objects belong to the engine, so the
  // pointers must not be used after TearDown resets it.
  LoadingCoordinator* loading = nullptr;
  LoadingInterface* screen = nullptr;
  engine::CanvasGroup* group = nullptr;
  engine::Image* artwork = nullptr;
  engine::SceneObject* logo = nullptr;
  LoadingTip* tip = nullptr;
};
