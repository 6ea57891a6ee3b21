#pragma once

#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_test_fixture.h"
#include "poker/round/state_manager.h"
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
  static State* Current() { return StateManager::_instance()->ActiveState(); }
  // Whether the round's state is a T (a subclass counts).
  template <typename T>
  static bool In() {
    return dynamic_cast<T*>(Current()) != nullptr;
  }
  static bool InPick() { return In<State::Pick>(); }
};
