/*
 * Runs the start-up, lobby and loading scenes together, from "Mother" to a playable poker screen,
 * and checks what the player sees and can press. The tests load a scene by name, step frames until
 * a condition holds, then look objects up by name. Much of the state involved is static, so the
 * fixture resets it on both sides of each test.
 */
#include "scenes/loading_scenes.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/daily_bonus_controller.h"
#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/content.h"
#include "engine/event_system.h"
#include "engine/image.h"
#include "engine/layout_pass.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/scroll_rect.h"
#include "engine/sprite.h"
#include "lobby/game_menu.h"
#include "lobby/poker_game_menu.h"
#include "lobby/scroll_controller.h"
#include "platform/device_info.h"
#include "poker/core/game_management.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"
#include "shell/addressable_sprite_loader.h"
#include "shell/addressable_utilities.h"
#include "shell/dialog_system.h"
#include "shell/engine_config.h"
#include "shell/loading.h"
#include "shell/streaming_scene_controller.h"
#include "services/telemetry/ab_test_core.h"
#include "startup/loading_coordinator.h"

namespace {

class LoadingScenesTest : public PanelTest {
protected:
  // The screen size is set before a test builds a scene, so layout works from a 720 by 1280
  // portrait screen. RegisterAll comes last and lets the tests load "Mother" by name.
  void SetUp() override {
    PanelTest::SetUp();
    ResetLoading();
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
  }
  void TearDown() override {
    PanelTest::TearDown();
    ResetLoading();
  }
  // Clears the static state of loading, menu, dialogs and content, which would otherwise carry a
  // finished load or an old menu into the next test. A new singleton that takes part in loading
  // needs its reset here too.
  static void ResetLoading() {
    EngineConfig::ResetForTests();
    Loading::ResetForTests();
    StreamingSceneController::ResetForTests();
    GameMenu::ResetForTests();
    ScrollController::ResetForTests();
    DailyBonusController::ResetForTests();
    DialogSystem::ResetInstance();
    DialogSystem::ResetForTests();
    AddressableUtilities::ResetForTests();
    AddressableSpriteLoadManager::ResetForTests();
    engine::Content::Reset();
    platform::DeviceInfo::SetSystemMemorySizeForTests(std::nullopt);
  }
  static engine::SceneObject& Find(const std::string& name) {
    engine::SceneObject* object = engine::SceneManager::Instance().FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  // Tests the condition before each frame, so one that already holds costs no frame, and once more
  // at the end for the result. The condition therefore runs many times and should change nothing.
  // The default 600 frames of 0.05 advance time by 30, the 2000 of the start-up test by 100.
  static bool FrameUntil(const std::function<bool()>& pred, int frames = 600) {
    for (int i = 0; i < frames && !pred(); ++i) Frame(0.05f);
    return pred();
  }
  // What the pointer would hit at the middle of the object.
  static engine::SceneObject* HitAt(engine::SceneObject& object) {
    // Layout runs first so the rectangle is current; its centre is then taken from local to world
    // space for the raycast. The result can be a child of the object, or null when nothing is hit.
    engine::LayoutPass::Run();
    const engine::RectTransform* rect = object.Rect();
    return engine::EventSystem::Current().Raycast(rect->WorldMatrix().Apply(rect->Rect().Center()));
  }
};

TEST_F(LoadingScenesTest, TheStartSceneReachesTheDefaultGameWithTheScreenHiddenAndInputFree) {
  engine::SceneManager::Instance().Load("Mother");
  Frame();
  // This pointer is used again after the scene changes, which works because the loading screen
  // lives on beyond "Mother".
  engine::CanvasGroup* screen = Find("LoadingScreen").GetComponent<engine::CanvasGroup>();
  ASSERT_NE(LoadingCoordinator::Instance(), nullptr);
  EXPECT_TRUE(Find("StartupLogo").ActiveSelf());
  LoadingCoordinator::ShowLoadingState("audio settings", 12, 23);
  EXPECT_FLOAT_EQ(Find("LoadingBarFill").GetComponent<engine::Image>()->FillAmount(), 12.0f / 23.0f);

  // What the start-up steps do at steps 19 and 21.
  bool gameLoaded = false;
  // The flag goes in as a parameter, not a capture: the lambda is a temporary that is gone after
  // this statement, while a coroutine keeps its parameters in its own frame.
  engine::Engine::Instance().StartRoutine([](bool* done) -> engine::Routine {
    LoadingCoordinator::LoadDefaultGame();
    co_await LoadingCoordinator::WaitForGameLoad();
    *done = true;
  }(&gameLoaded));
  ASSERT_TRUE(FrameUntil([&] { return gameLoaded && !Loading::IsLoading(); }));
  EXPECT_EQ(engine::SceneManager::Instance().ActiveScene().Name(), "Poker_SinglePlay");
  EXPECT_NE(engine::SceneManager::Instance().FindObject("StartUp"), nullptr) << "the start-up object outlives Mother";
  EXPECT_TRUE(ABTestCore::Enabled()) << "the A/B test groups stay readable for the run";
  EXPECT_FALSE(Find("StartupLogo").ActiveSelf());
  EXPECT_FLOAT_EQ(screen->alpha, 0.0f);
  // Zero alpha alone would not prove that input is free, since an invisible group can still catch
  // the pointer and this one sorts above the game.
  EXPECT_FALSE(screen->blocksRaycasts);
  // The game menu opens over the default game; closed, it leaves the deal button to the pointer.
  ASSERT_NE(PokerGameMenu::Instance(), nullptr);
  EXPECT_TRUE(GameMenu::Instance()->IsOpen());
  Find("GameMenuButton").GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_FALSE(GameMenu::Instance()->IsOpen());
  engine::SceneObject& deal = Find("DealButton");
  // Climbs from whatever was hit, perhaps the button's label, until it reaches the button. Running
  // out of parents, or hitting nothing at all, fails the test.
  for (engine::SceneObject* hit = HitAt(deal); hit != &deal; hit = hit->Parent())
    ASSERT_NE(hit, nullptr) << "the deal button takes the pointer";

  // A tab and one of its families load that game's screen behind its artwork.
  Find("GameMenuButton").GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_TRUE(GameMenu::Instance()->IsOpen());
  Find("GameMenuTab_Trevane").GetComponent<engine::Button>()->onClick.Raise();
  Find("GameMenuFamily_JacksBetter").GetComponent<engine::Button>()->onClick.Raise();
  engine::Image* artwork = Find("LoadingArtwork").GetComponent<engine::Image>();
  // Waits for a sprite of whatever name; the next check then insists on Trevane's own, so the
  // fallback would fail it.
  ASSERT_TRUE(FrameUntil([&] { return artwork->sprite != nullptr; }));
  EXPECT_EQ(artwork->sprite->name, "LoadingScreen_Trevane");
  EXPECT_TRUE(std::filesystem::is_regular_file(artwork->sprite->path));
  ASSERT_TRUE(FrameUntil([] { return !Loading::IsLoading(); }));
  EXPECT_EQ(engine::SceneManager::Instance().ActiveScene().Name(), "Poker_Trevane");
  EXPECT_FALSE(screen->blocksRaycasts);
  // The menu may close some frames after loading ends, hence a wait instead of a direct check.
  ASSERT_TRUE(FrameUntil([] { return !GameMenu::Instance()->IsOpen(); }));
}

// On a phone the family grid shows two columns of its families: an arrow at either edge says
// where more lie. The band frames the selected tab from the start, and follows a new selection.
TEST_F(LoadingScenesTest, OnAPhoneTheLobbyShowsWhereMoreFamiliesLieAndFramesTheSelectedTab) {
  engine::SceneManager::Instance().Load("Mother");
  Frame();
  bool gameLoaded = false;
  engine::Engine::Instance().StartRoutine([](bool* done) -> engine::Routine {
    LoadingCoordinator::LoadDefaultGame();
    co_await LoadingCoordinator::WaitForGameLoad();
    *done = true;
  }(&gameLoaded));
  ASSERT_TRUE(FrameUntil([&] { return gameLoaded && !Loading::IsLoading(); }));
  ASSERT_TRUE(GameMenu::Instance()->IsOpen());
  // Gives the band and the arrows 30 frames to settle before their positions are read.
  for (int i = 0; i < 30; ++i) Frame(0.05f);
  // Compares in world space, because the band and the tabs need not share a parent.
  const auto centreY = [](const std::string& name) {
    const engine::RectTransform* rect = Find(name).Rect();
    return rect->WorldMatrix().Apply(rect->Rect().Center()).y;
  };
  EXPECT_NEAR(centreY("ActiveAreaMask"), centreY("GameMenuTab_SinglePlay"), 0.5f);
  engine::SceneObject& left = Find("GameMenuFamiliesMoreLeft");
  engine::SceneObject& right = Find("GameMenuFamiliesMoreRight");
  EXPECT_FALSE(left.ActiveSelf());
  EXPECT_TRUE(right.ActiveSelf());

  // Position 1 is the far right end, so the two arrows must swap: more to the left, nothing
  // further right.
  Find("GameMenuFamilyScroll").GetComponent<engine::ScrollRect>()->SetHorizontalNormalizedPosition(1.0f);
  for (int i = 0; i < 5; ++i) Frame(0.05f);
  EXPECT_TRUE(left.ActiveSelf());
  EXPECT_FALSE(right.ActiveSelf());

  // The menu takes no tab while a game loads.
  ASSERT_TRUE(FrameUntil([] { return !Loading::IsLoading(); }));
  ASSERT_TRUE(GameMenu::Instance()->IsOpen());
  Find("GameMenuTab_Fenmore").GetComponent<engine::Button>()->onClick.Raise();
  for (int i = 0; i < 60; ++i) Frame(0.05f);
  EXPECT_NEAR(centreY("ActiveAreaMask"), centreY("GameMenuTab_Fenmore"), 0.5f);
}

TEST_F(LoadingScenesTest, StartUpFinishesLoadingTheDefaultGameOnlyOnceItsScreenIsUp) {
  bool finished = false;
  std::string sceneAtFinish;
  bool dealButtonAtFinish = false;
  // Installed before "Mother" loads, so no start-up step is missed. The state is recorded inside
  // the callback because later frames could change it. The callback holds references to this
  // test's locals and must not be called once the test body has ended.
  EngineConfig::SetLoadingStateView([&](const std::string& name, int, int) {
    if (name != "load_default_game_finish") return;
    finished = true;
    sceneAtFinish = engine::SceneManager::Instance().ActiveScene().Name();
    dealButtonAtFinish = engine::SceneManager::Instance().FindObject("DealButton") != nullptr;
    // The step reports its name first and marks the engine initialised afterwards: false here,
    // true once the wait below is over.
    EXPECT_FALSE(EngineConfig::IsInitialised()) << "set by the step itself";
  });
  engine::SceneManager::Instance().Load("Mother");
  ASSERT_TRUE(FrameUntil([&] { return finished; }, 2000));
  EXPECT_EQ(sceneAtFinish, "Poker_SinglePlay");
  EXPECT_TRUE(dealButtonAtFinish);
  EXPECT_TRUE(EngineConfig::IsInitialised());
}

TEST_F(LoadingScenesTest, EveryPokerScreenHasItsArtworkAndTheFallbackIsThere) {
  // No scene is loaded in this test, so it initialises the content itself before looking up keys.
  ASSERT_TRUE(engine::Content::InitializeNow());
  // These keys are written out by hand, whereas the loading screen derives its own from the game
  // names. A new screen's artwork is checked only once its key is added here.
  for (const char* key : {"LoadingScreen_SinglePlay", "LoadingScreen_Trevane", "LoadingScreen_Fenmore",
                          "LoadingScreen_Tamberly", "LoadingScreen_GLM", "LoadingScreen_DGLM",
                          "LoadingScreen_Fallback"}) {
    const engine::AssetEntry* entry = engine::Content::Locate(key);
    ASSERT_NE(entry, nullptr) << key;
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::Content::AssetDirectory() + "/" + entry->path)) << key;
  }
}

}  // namespace
