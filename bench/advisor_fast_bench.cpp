// Per-hand cost of rating all 32 holds from the hold-value tables, of the counting alone and of
// the enumerating advisor, in one run and one unit so that their ratios can be read off directly;
// and the one-off cost of building the tables.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "poker/core/hold_value_tables.h"
#include "poker/core/stoplight_binding.h"

namespace {

using poker::HoldValueTables;
using poker::Stoplight;

constexpr std::uint64_t kSeed = 977;
constexpr int kHands = 4096;

std::vector<std::array<int, 5>> SeededHands(int deckSize) {
  std::mt19937_64 generator(kSeed);
  std::vector<int> deck(static_cast<std::size_t>(deckSize));
  std::vector<std::array<int, 5>> hands(kHands);
  for (std::array<int, 5>& hand : hands) {
    std::iota(deck.begin(), deck.end(), 0);
    for (std::size_t i = 0; i < 5; ++i) {
      std::uniform_int_distribution<std::size_t> pick(i, deck.size() - 1);
      std::swap(deck[i], deck[pick(generator)]);
      hand[i] = deck[i];
    }
  }
  return hands;
}

// The whole advisor step for one hand, as the entry points run it: reset, then rate.
void BM_HoldArrayByTables(benchmark::State& state, Paytable::Family family) {
  std::unique_ptr<Stoplight> strategy = poker::StoplightBinding::MakeStrategy(family);
  const auto hands = SeededHands(strategy->Evaluator().deckSize);
  strategy->holdArray(hands[0][0], hands[0][1], hands[0][2], hands[0][3], hands[0][4]);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::array<int, 5>& h = hands[next++ % hands.size()];
    strategy->ResetValues();
    benchmark::DoNotOptimize(strategy->holdArray(h[0], h[1], h[2], h[3], h[4]));
  }
}

// Only the 32 x numCats counts.
void BM_HoldCounts(benchmark::State& state, Paytable::Family family) {
  std::unique_ptr<Stoplight> strategy = poker::StoplightBinding::MakeStrategy(family);
  const poker::StoplightEvaluator& evaluator = strategy->Evaluator();
  const HoldValueTables& tables = HoldValueTables::Shared(evaluator.handVal, evaluator.numCats, evaluator.deckSize);
  const auto hands = SeededHands(evaluator.deckSize);
  HoldValueTables::Counts counts;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tables.HoldCounts(hands[next++ % hands.size()], counts));
    benchmark::ClobberMemory();
  }
}

// Every draw enumerated: the reference both of the others are checked against.
void BM_HoldArrayEnumerated(benchmark::State& state, Paytable::Family family) {
  std::unique_ptr<Stoplight> strategy = poker::StoplightBinding::MakeStrategy(family);
  const auto hands = SeededHands(strategy->Evaluator().deckSize);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::array<int, 5>& h = hands[next++ % hands.size()];
    strategy->ResetValues();
    benchmark::DoNotOptimize(strategy->holdArrayByEnumeration(h[0], h[1], h[2], h[3], h[4]));
  }
}

void BM_TableBuild(benchmark::State& state, Paytable::Family family) {
  std::unique_ptr<Stoplight> strategy = poker::StoplightBinding::MakeStrategy(family);
  const poker::StoplightEvaluator& evaluator = strategy->Evaluator();
  for (auto _ : state) {
    HoldValueTables tables(evaluator.handVal, evaluator.numCats, evaluator.deckSize);
    benchmark::DoNotOptimize(tables.FullDeckRow());
    state.counters["MB"] = static_cast<double>(tables.MemoryBytes()) / (1 << 20);
  }
}

#define PER_HAND(bench, f) \
  BENCHMARK_CAPTURE(bench, f, Paytable::f)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
#define FAST_ADVISOR_FAMILY(f)          \
  PER_HAND(BM_HoldArrayByTables, f);    \
  PER_HAND(BM_HoldCounts, f);           \
  PER_HAND(BM_HoldArrayEnumerated, f);  \
  BENCHMARK_CAPTURE(BM_TableBuild, f, Paytable::f)->Unit(benchmark::kMillisecond)->Iterations(3);

FAST_ADVISOR_FAMILY(F0SF0)
FAST_ADVISOR_FAMILY(F9SF1)
FAST_ADVISOR_FAMILY(F8SF0)

}  // namespace

BENCHMARK_MAIN();
