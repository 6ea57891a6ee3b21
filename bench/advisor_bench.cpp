// Time of one hold-advisor verdict (all 32 holds of a dealt hand) for three kinds of evaluator.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "poker/core/paytable.h"
#include "poker/core/poker_stoplight.h"
#include "poker/core/stoplight.h"
#include "poker/core/stoplight_binding.h"

namespace {

using poker::StoplightBinding;

// Hands are drawn from a fixed seed, so with a given standard library the three benchmarks of one
// family time the same hands. Each hand is the first five entries of a shuffled deck, hence five
// different indices from 0 to deckSize - 1; deckSize must be at least 5.
std::vector<std::array<int, 5>> SeededHands(int deckSize, int count) {
  std::mt19937 random(20240611u);
  std::vector<int> deck(static_cast<std::size_t>(deckSize));
  std::iota(deck.begin(), deck.end(), 0);
  std::vector<std::array<int, 5>> hands;
  for (int i = 0; i < count; ++i) {
    // The deck is not put back in order between hands, so each hand depends on the shuffles before
    // it. Raising count keeps the earlier hands and adds new ones after them.
    std::shuffle(deck.begin(), deck.end(), random);
    hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
  }
  return hands;
}

void CheckHand(benchmark::State& state, Paytable::Family family, int deckSize) {
  const std::vector<std::array<int, 5>> hands = SeededHands(deckSize, 64);
  // The count tables are built at first use; keep that out of the timing.
  StoplightBinding::CheckHand(family, hands[0][0], hands[0][1], hands[0][2], hands[0][3],
                              hands[0][4]);
  std::size_t next = 0;
  for (auto _ : state) {
    // The index wraps: iteration 64 takes hand 0 again, so the reported time is an average over
    // the 64 hands rather than the cost of one.
    const std::array<int, 5>& h = hands[next++ % hands.size()];
    benchmark::DoNotOptimize(StoplightBinding::CheckHand(family, h[0], h[1], h[2], h[3], h[4]));
  }
}

// The trainer's call: the verdicts sorted into best and second-best holds.
void GetHoldPatterns(benchmark::State& state, Paytable::Family family, int deckSize) {
  const std::vector<std::array<int, 5>> hands = SeededHands(deckSize, 64);
  std::vector<poker::HoldFlags> green;
  std::vector<poker::HoldFlags> yellow;
  // Called once untimed, so that work done only on a first call stays out of the loop.
  poker::PokerStoplight::GetHoldPatterns(hands[0], family, green, yellow);
  std::size_t next = 0;
  for (auto _ : state) {
    // Clearing keeps the capacity, so the vectors' storage carries over from hand to hand.
    green.clear();
    yellow.clear();
    poker::PokerStoplight::GetHoldPatterns(hands[next++ % hands.size()], family, green, yellow);
    benchmark::DoNotOptimize(green.data());
    benchmark::DoNotOptimize(yellow.data());
  }
}

// The reference method: every draw enumerated.
void Enumerate(benchmark::State& state, Paytable::Family family, int deckSize) {
  const std::vector<std::array<int, 5>> hands = SeededHands(deckSize, 64);
  std::unique_ptr<poker::Stoplight> strategy = StoplightBinding::MakeStrategy(family);
  std::size_t next = 0;
  for (auto _ : state) {
    const std::array<int, 5>& h = hands[next++ % hands.size()];
    // One strategy object serves all iterations, so its values are reset before each hand; the
    // reset is part of the measured time.
    strategy->ResetValues();
    benchmark::DoNotOptimize(strategy->holdArrayByEnumeration(h[0], h[1], h[2], h[3], h[4]));
  }
}

void BM_CheckHand_F0SF0(benchmark::State& state) { CheckHand(state, Paytable::F0SF0, 52); }
void BM_CheckHand_F9SF1(benchmark::State& state) { CheckHand(state, Paytable::F9SF1, 52); }
// A deck of 53 lets index 52 turn up in the hands, where 52 stops at 51. The size shapes only the
// hands; the advisor is given just the family.
void BM_CheckHand_F8SF0(benchmark::State& state) { CheckHand(state, Paytable::F8SF0, 53); }
void BM_GetHoldPatterns_F0SF0(benchmark::State& state) { GetHoldPatterns(state, Paytable::F0SF0, 52); }
void BM_GetHoldPatterns_F9SF1(benchmark::State& state) { GetHoldPatterns(state, Paytable::F9SF1, 52); }
void BM_GetHoldPatterns_F8SF0(benchmark::State& state) { GetHoldPatterns(state, Paytable::F8SF0, 53); }
void BM_Enumeration_F0SF0(benchmark::State& state) { Enumerate(state, Paytable::F0SF0, 52); }
void BM_Enumeration_F9SF1(benchmark::State& state) { Enumerate(state, Paytable::F9SF1, 52); }
void BM_Enumeration_F8SF0(benchmark::State& state) { Enumerate(state, Paytable::F8SF0, 53); }

#define ADVISOR_BENCHMARK(name, unit) \
  BENCHMARK(name)->Unit(unit)->Repetitions(5)->ReportAggregatesOnly(true)

ADVISOR_BENCHMARK(BM_CheckHand_F0SF0, benchmark::kMicrosecond);
ADVISOR_BENCHMARK(BM_CheckHand_F9SF1, benchmark::kMicrosecond);
ADVISOR_BENCHMARK(BM_CheckHand_F8SF0, benchmark::kMicrosecond);
ADVISOR_BENCHMARK(BM_GetHoldPatterns_F0SF0, benchmark::kMicrosecond);
ADVISOR_BENCHMARK(BM_GetHoldPatterns_F9SF1, benchmark::kMicrosecond);
ADVISOR_BENCHMARK(BM_GetHoldPatterns_F8SF0, benchmark::kMicrosecond);
// Reported in milliseconds, unlike the rows above: 2 ms here compares with 2000 us there.
ADVISOR_BENCHMARK(BM_Enumeration_F0SF0, benchmark::kMillisecond);
ADVISOR_BENCHMARK(BM_Enumeration_F9SF1, benchmark::kMillisecond);
ADVISOR_BENCHMARK(BM_Enumeration_F8SF0, benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
