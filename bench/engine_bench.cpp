/*
 * Times one engine frame under two loads of equal size, updating components and suspended
 * routines, so that their costs per item can be compared. Both benchmarks reset the shared engine
 * before and after, which keeps one load out of the other's frames, and step it once untimed
 * before the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace {

// Should stay a multiple of 100: the component benchmark builds kCount / 100 objects of 100
// components, but reports kCount items per frame.
constexpr int kCount = 10000;

class Counter : public engine::Component {
public:
  void Update() override { benchmark::DoNotOptimize(++ticks); }
  long ticks = 0;
};

// Never finishes by itself, so the counter behind resumes must outlive the routine.
engine::Routine Waiter(long* resumes) {
  for (;;) {
    co_await engine::NextFrame();
    ++*resumes;
  }
}

// One frame with 10,000 updating components spread over 100 objects; items = updates.
void FrameWithUpdatingComponents(benchmark::State& state) {
  engine::Engine::Reset();
  for (int object = 0; object < kCount / 100; ++object) {
    engine::SceneObject& host = engine::CreateObject("Host");
    for (int i = 0; i < 100; ++i) host.AddComponent<Counter>();
  }
  engine::Engine& engine = engine::Engine::Instance();
  engine.Step(1.0f / 60.0f);  // runs the Starts
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * kCount);
  engine::Engine::Reset();
}
BENCHMARK(FrameWithUpdatingComponents);

// One frame with 10,000 routines waiting on NextFrame; items = resumes.
void FrameWithWaitingRoutines(benchmark::State& state) {
  engine::Engine::Reset();
  engine::Engine& engine = engine::Engine::Instance();
  long resumes = 0;
  for (int i = 0; i < kCount; ++i) engine.StartRoutine(Waiter(&resumes));
  engine.Step(1.0f / 60.0f);
  for (auto _ : state) engine.Step(1.0f / 60.0f);
  benchmark::DoNotOptimize(resumes);
  state.SetItemsProcessed(state.iterations() * kCount);
  engine::Engine::Reset();
}
BENCHMARK(FrameWithWaitingRoutines);

}  // namespace

BENCHMARK_MAIN();
