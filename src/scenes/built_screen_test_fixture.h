#pragma once

#include <cstdint>
#include <string>

#include "economy/credit_manager.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "poker/round/panel_test_fixture.h"
#include "scenes/register_all.h"

// A poker screen built from its registered scene on a portrait phone, its deals repeating from
// run to run.
class BuiltScreenTest : public PanelTest {
protected:
  static void OpenScreen(const std::string& scene, std::uint64_t seed, std::int64_t coins = 1000000) {
    engine::Random::InitState(seed);
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    CreditManager::SetCoins(coins);
    engine::SceneManager::Instance().Load(scene);
    Run(0.5f);
  }
};
