// Cost of one game of the headless dealer (the autoplay loop) and of its main steps.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/random.h"
#include "poker/core/lite_hand.h"
#include "poker/core/lite_poker_dealer.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_values.h"
#include "poker/core/poker_evaluator.h"
#include "poker/core/poker_stoplight.h"

namespace {

std::unique_ptr<Paytable> ScheduleOf(Paytable::Family family) {
  auto paytable = std::make_unique<Paytable>();
  PaytableValues::FillPaytable(*paytable, family);
  return paytable;
}

// A whole game: shuffle, deal, advice, draw, evaluation and pay, for one hand or ten.
void Game(benchmark::State& state, Paytable::Family family) {
  const std::unique_ptr<Paytable> paytable = ScheduleOf(family);
  engine::Random::InitState(1);
  Lite::PokerDealer dealer;
  dealer.paytable = paytable.get();
  dealer.Initialise(static_cast<int>(state.range(0)));
  dealer.Deal(false);  // builds the advisor's tables outside the timing
  for (auto _ : state) {
    dealer.Deal(false);
    benchmark::DoNotOptimize(dealer.Hands.front().Win);
  }
}

// The reset of one hand: its ten cards back into the pack and a full shuffle.
void BM_HandReset(benchmark::State& state) {
  engine::Random::InitState(1);
  Lite::Hand hand;
  hand.Initialise(5);
  for (auto _ : state) {
    hand.Reset();
    hand.Deal();
    hand.Draw();
    benchmark::DoNotOptimize(hand.Cards.front().get());
  }
}

// Advice alone, as the dealer asks for it, on 64 dealt hands: after the first sighting of a
// hand's form the memo answers (advisor_bench times the counting itself).
void BM_BestHold(benchmark::State& state) {
  engine::Random::InitState(1);
  Lite::Hand hand;
  hand.Initialise(5);
  std::array<std::array<int, 5>, 64> dealt{};
  for (auto& cards : dealt) {
    hand.Reset();
    hand.Deal();
    cards = hand.GetCardInts();
  }
  std::size_t next = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(poker::PokerStoplight::GetBestHoldPattern(dealt[next++ % dealt.size()], Paytable::F0SF0));
}

// Evaluation of one drawn hand under the whole paytable.
void BM_Evaluate(benchmark::State& state) {
  const std::unique_ptr<Paytable> paytable = ScheduleOf(Paytable::F0SF0);
  engine::Random::InitState(1);
  Lite::Hand hand;
  hand.Initialise(5);
  std::array<std::array<int, 5>, 64> dealt{};
  for (auto& cards : dealt) {
    hand.Reset();
    hand.Deal();
    cards = hand.GetCardInts();
  }
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PokerEvaluator::Evaluate(dealt[next++ % dealt.size()], *paytable));
}

void BM_Game_F0SF0(benchmark::State& state) { Game(state, Paytable::F0SF0); }
void BM_Game_F8SF0(benchmark::State& state) { Game(state, Paytable::F8SF0); }

#define GAME_BENCHMARK(name) BENCHMARK(name)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true)

GAME_BENCHMARK(BM_Game_F0SF0)->Arg(1)->Arg(10);
GAME_BENCHMARK(BM_Game_F8SF0)->Arg(1);
GAME_BENCHMARK(BM_HandReset);
GAME_BENCHMARK(BM_BestHold);
GAME_BENCHMARK(BM_Evaluate);

}  // namespace

BENCHMARK_MAIN();
