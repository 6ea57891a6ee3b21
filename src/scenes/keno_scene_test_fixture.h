#pragma once

#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "keno/engine/keno_test_fixture.h"
#include "scenes/register_all.h"
#include "services/web/federated_user_system.h"

// A keno screen test on the app's portrait screen, with every scene registered: a funded player
// past the first level-up (so no dialog opens over the rounds) and a seeded random source.
class KenoSceneTest : public KenoTest {
protected:
  void SetUp() override {
    KenoTest::SetUp();
    engine::Screen::SetSize(720, 1280);
    scenes::RegisterAll();
    GiveCoins(1000);
    FederatedUserSystem::GetUser().level = 2;
    FederatedUserSystem::GetUser().xp = 2;
    engine::Random::InitState(7);
  }

  // The screen as the app loads it, a few frames in.
  static void LoadScene(const char* scene) {
    engine::SceneManager::Instance().Load(scene);
    Step(5);
  }
};
