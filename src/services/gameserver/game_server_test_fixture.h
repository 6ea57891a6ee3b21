#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/stored_settings.h"
#include "game_server_fake.h"
#include "lobby/service_hooks.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/nakama_service.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"

// The game-server session against the loopback fake, online, secrets in memory.
class GameServerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Reset();
    FederatedUserSystem::SetOffline(false);
  }
  void TearDown() override {
    unsetenv("TRESMONTE_GAME_SERVER_URL");
    Reset();
    engine::Clock::Reset();
    engine::EngineTest::TearDown();
  }
  static void Reset() {
    Persistence::ResetForTests();
    NakamaService::ResetForTests();
    FederatedUserSystem::ResetForTests();
    ContestController::ResetForTests();
    ConnectServiceHooks();
  }

  // Points the session service at the fake and waits for its initialisation.
  static void StartService(const fakes::FakeGameServer& fake) {
    setenv("TRESMONTE_GAME_SERVER_URL", fake.BaseUrl().c_str(), 1);
    NakamaService::Init();
    RunUntil([] { return NakamaService::IsInitialised(); });
  }
  // A fake of the test's own; it outlives the service's client (TearDown drops that first), so
  // closing it is quick.
  fakes::FakeGameServer& Serve(nlohmann::json scenario) {
    scenario["serverKey"] = "";
    server = std::make_unique<fakes::FakeGameServer>(scenario);
    return *server;
  }

  // Frames, with real time for the loopback server, until done() or about ten seconds.
  static void RunUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 10'000 && !done(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
  }
  template <typename T>
  static T Await(const engine::Task<T>& task) {
    RunUntil([&] { return task.IsCompleted(); });
    return task.Result();
  }

  std::unique_ptr<fakes::FakeGameServer> server;
};
