// One single-card keno game: the bag shuffle, the 20-number draw, the marks and the win.
#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_simulator.h"

namespace {

void BM_KenoGame(benchmark::State& state) {
  engine::Random::InitState(1);
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00);
  KenoSimulator simulator(*table, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(simulator.PlayGame());
}
BENCHMARK(BM_KenoGame)->Arg(1)->Arg(8)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
