// Cost of one hundred-hand round on the real screen, headless: deal, hold, draw with the
// evaluation of every hand, the win columns and panel, and the pay, every wait skipped.
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/stored_settings.h"
#include "poker/games/multihand/corlith_round.h"
#include "poker/round/game_interface.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "scenes/register_all.h"
#include "services/web/federated_user_system.h"

namespace {

constexpr float kFrame = 0.25f;

template <typename S>
bool StepUntil(int limit = 400) {
  for (int i = 0; i < limit; ++i) {
    if (dynamic_cast<S*>(StateManager::_instance()->ActiveState())) return true;
    engine::Engine::Instance().Step(kFrame);
  }
  return false;
}

void BM_HundredHandRound(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::StoredSettings::UseInMemory();
  engine::Engine::Reset();
  engine::Random::InitState(1);
  engine::Screen::SetSize(720, 1280);
  scenes::RegisterAll();
  engine::SceneManager::Instance().Load("Corlith");
  for (int i = 0; i < 10; ++i) engine::Engine::Instance().Step(0.016f);
  auto* dealer = dynamic_cast<CorlithDealer*>(Dealer::_instance());
  StateManager* machine = StateManager::_instance();
  GameInterface* panel = GameInterface::_instance();
  if (!dealer || !machine || !panel || dealer->NumHands() != 100) {
    state.SkipWithError("the Corlith screen did not build");
    return;
  }
  std::int64_t won = 0;
  for (auto _ : state) {
    FederatedUserSystem::GetUser().credits = 1000000;
    machine->BeginNextState();
    dealer->DealInstantly();
    if (!StepUntil<Hold>()) state.SkipWithError("no hold");
    dealer->HoldCard(0, true);
    dealer->HoldCard(1, true);
    machine->BeginNextState();
    dealer->DrawInstantly();
    if (!StepUntil<States::Rollup>()) state.SkipWithError("no roll-up");
    panel->JamPressed();
    if (!StepUntil<Idle>()) state.SkipWithError("no idle");
    won += dealer->TotalWin();
  }
  // Shows that every round was played and paid.
  state.counters["credits_won_per_round"] =
      benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
  engine::Engine::Reset();
}
BENCHMARK(BM_HundredHandRound)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
