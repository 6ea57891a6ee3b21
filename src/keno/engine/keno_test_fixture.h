/*
 * Gives keno tests a fresh world: SetUp and TearDown both reset the engine and, through ResetKeno,
 * the static keno and shell state, and the user files live in a folder named after the test. Time
 * moves in fixed frames of a sixtieth of a second through Step, so a wait does not depend on the
 * speed of the machine. Tests then add what they need to the scene, such as a configuration from
 * MakeConfig or an idle tutorial object.
 */
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "economy/progressive_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/tween.h"
#include "keno/engine/common_audio_source_pool.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_cards_controller.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_pick.h"
#include "lobby/app_settings.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "shell/audio_controller.h"
#include "shell/audio_source_pool.h"
#include "shell/dialog_system.h"
#include "shell/game_config.h"
#include "tutorials/keno_tutorial.h"

// A clean engine, economy and keno state per test, user files under a temporary folder.
// A keno tutorial that runs no script: only its presence, for the engine's tutorial paths.
class IdleKenoTutorial : public KenoTutorial {
public:
  // Empty, so a test can have a tutorial present without any of its steps running.
  void StartTutorial() override {}
};

class KenoTest : public EconomyTest {
protected:
  // An active tutorial object; deactivating its object ends the tutorial.
  static engine::SceneObject& EnableIdleTutorial() {
    engine::SceneObject& object = engine::CreateObject("Tutorial");
    object.AddComponent<IdleKenoTutorial>();
    return object;
  }

  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    root = std::filesystem::temp_directory_path() /
           ("keno_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An aborted earlier run may have left files here, since TearDown is what removes them.
    std::filesystem::remove_all(root);
    engine::Paths::SetRootForTests(root);
    ResetKeno();
  }
  // The base fixture is set up first and torn down last, so its state outlasts what is built on it
  // here.
  void TearDown() override {
    engine::Engine::Reset();
    ResetKeno();
    engine::Paths::ResetForTests();
    std::filesystem::remove_all(root);
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }

  // Runs before and after each test. A new keno singleton or static needs its reset added here, or
  // its value carries over to the next test in the process.
  static void ResetKeno() {
    engine::TweenManager::Reset();
    engine::Screen::Reset();
    AppSettings::ResetForTests();
    ContestController::ResetForTests();
    DialogSystem::ResetForTests();
    KenoGame::ResetInstance();
    KenoBetManager::ResetInstance();
    KenoCardDisplayController::ResetInstance();
    KenoCardsController::ResetInstance();
    KenoDrawController::ResetInstance();
    KenoGameInterface::ResetInstance();
    KenoPick::ResetInstance();
    KenoGameInterface::AutoPlayEnabled = false;
    GameConfig::ResetInstance();
    StateManager::ResetInstance();
    DialogSystem::ResetInstance();
    AudioController::ResetRegistry();
    AudioSourcePool::ResetForTests();
    Common::AudioSourcePool::ResetForTests();
    KenoTutorial::ResetForTests();
    ProgressiveManager::ResetForTests();
  }

  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
  // Rounds to whole frames: 0.5 s gives 30 frames, 0.02 s gives 1 and 0.005 s gives none.
  static void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }

  // A screen object holding the keno configuration, for the win helper's table.
  static KenoGameConfig& MakeConfig(KenoPaytable::Key key) {
    auto& config = engine::CreateObject("Config").AddComponent<KenoGameConfig>();
    config.game = Game::ClassicKeno;
    config.paytable = key;
    return config;
  }

  std::filesystem::path root;
};
