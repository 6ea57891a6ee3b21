#pragma once

#include <cstdint>
#include <string>

#include "economy/credit_manager.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"

// A poker screen built from its registered scene on a portrait phone, its deals repeating from
// run to run.
class BuiltScreenTest : public PanelTest {
protected:
  static void OpenScreen(const std::string& scene, std::uint64_t seed, std::int64_t coins = 1000000) {
    engine::Random::InitState(seed);
    RegisterScreens();
    CreditManager::SetCoins(coins);
    engine::SceneManager::Instance().Load(scene);
    Run(0.5f);
  }
  static void RegisterScreens() {
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
  }
  // The built screen's singletons and the double-up game's.
  static void ResetScreenAndDoubleUp() {
    ResetBuiltScreen();
    DoubleUpManager::ResetInstance();
    DoubleUpUIManager::ResetInstance();
    DoubleUpStateManager::ResetDoubleUpInstance();
  }
};
