// One single-card keno game: the bag shuffle, the 20-number draw, the hits and the win; and the
// text of a Varnel screen's four save files, every cell of both tables of each card.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/random.h"
#include "keno/engine/keno_paytable.h"
#include "keno/engine/keno_simulator.h"
#include "keno/games/vl_keno_card.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

// Counted, so that a game which allocates shows in its figures. The compiler takes the pairing of
// this new with free for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

void BM_KenoGame(benchmark::State& state) {
  engine::Random::InitState(1);
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::KenoTable00);
  KenoSimulator simulator(*table, static_cast<int>(state.range(0)));
  const long long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(simulator.PlayGame());
  state.counters["allocations_per_game"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KenoGame)->Arg(1)->Arg(8)->Arg(10);

// The text of all four files, as a round that changed every card writes them; it should stay
// under 50 us.
void BM_VarnelSaveFilesText(benchmark::State& state) {
  const VLKenoCard::MultiplierTable table = VLKenoCard::TableOfOnes();
  for (auto _ : state) {
    std::size_t length = 0;
    for (int card = 0; card < 4; ++card) length += VLKenoCard::SaveFileText(card, table, table).size();
    benchmark::DoNotOptimize(length);
  }
}
BENCHMARK(BM_VarnelSaveFilesText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
