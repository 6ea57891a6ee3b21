// One frame of the progressive jackpots of nine keno games (432 pots) with their stub players.
#include <benchmark/benchmark.h>

#include "economy/progressive_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "shell/app_constants.h"

namespace {

void BM_ProgressiveFrame(benchmark::State& state) {
  // Settings kept in memory and a fixed seed give each run the same starting state.
  engine::Log::SetConsoleEnabled(false);
  engine::StoredSettings::UseInMemory();
  engine::Random::InitState(1);
  AppConstants::ResetForTests();
  engine::Engine::Reset();
  ProgressiveManager::ResetForTests();
  ProgressiveManager::InitPots({Game::ClassicKeno, Game::AmbrelKeno, Game::FourCardKeno, Game::EightCardKeno,
                                Game::MultiCardKeno, Game::VLKeno, Game::FourCardKenoNew, Game::FourCardAmbrel,
                                Game::FourCardGorrow});
  engine::CreateObject("Progressives").AddComponent<ProgressiveManager>();
  engine::Engine& engine = engine::Engine::Instance();
  // The loop body alone is timed; the setup above stays outside it. Each iteration advances the
  // same engine by 1/60 s, so the state left by one frame is the start of the next.
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  // The count is taken here because the resets that follow tear down the pots it reports.
  state.counters["pots"] = static_cast<double>(ProgressiveManager::Pots().size());
  engine::Engine::Reset();
  ProgressiveManager::ResetForTests();
}
BENCHMARK(BM_ProgressiveFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
