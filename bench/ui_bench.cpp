// The UI layout pass and a pointer hit test over a tree of about 2,000 nodes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/layout_group.h"
#include "engine/layout_pass.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/screen.h"
#include "engine/ui_runtime.h"

namespace {

using namespace engine;

// 1 canvas, 20 columns, 10 rows in each, 9 cells in each row: 2,021 nodes.
SceneObject& BuildTree() {
  Log::SetConsoleEnabled(false);
  // Both benchmarks build their own tree, so whatever an earlier one left in the engine and the UI
  // runtime is dropped first.
  Engine::Reset();
  UiRuntime::Reset();
  Screen::SetSize(1920, 1080);
  SceneObject& canvas = Engine::Instance().Scenes().ActiveScene().CreateObject("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  auto& columns = canvas.AddComponent<HorizontalLayoutGroup>();
  columns.spacing = 2;
  for (int c = 0; c < 20; ++c) {
    SceneObject& column = AddUiChild(canvas, "Column" + std::to_string(c));
    auto& rows = column.AddComponent<VerticalLayoutGroup>();
    rows.padding = {2, 2, 2, 2};
    rows.spacing = 1;
    for (int r = 0; r < 10; ++r) {
      SceneObject& row = AddUiChild(column, "Row" + std::to_string(r));
      row.AddComponent<HorizontalLayoutGroup>().childForceExpandWidth = false;
      for (int k = 0; k < 9; ++k) {
        SceneObject& cell = AddUiChild(row, "Cell" + std::to_string(k));
        auto& element = cell.AddComponent<LayoutElement>();
        element.minWidth = 4;
        element.preferredWidth = 8;
        element.preferredHeight = 20;
        cell.AddComponent<Image>();
      }
    }
  }
  // One pass up front gives the nodes their rectangles: the hit test needs them, and the layout
  // benchmark then starts from a tree that is already laid out.
  LayoutPass::Run();
  return canvas;
}

void BM_LayoutPass(benchmark::State& state) {
  BuildTree();
  // Nothing in the tree changes between iterations, so this times a repeated pass over settled
  // nodes, not the first layout.
  for (auto _ : state) LayoutPass::Run();
  Engine::Reset();
}
BENCHMARK(BM_LayoutPass)->Unit(benchmark::kMicrosecond);

void BM_PointerHitTest(benchmark::State& state) {
  BuildTree();
  const EventSystem& events = EventSystem::Current();
  float x = 0;
  for (auto _ : state) {
    // The result is otherwise unused; DoNotOptimize keeps the compiler from dropping the call.
    benchmark::DoNotOptimize(events.Raycast({x, 540}));
    // Moves the pointer along mid-height in steps of 7 (0, 7, 14 and so on) and back to 0 once x
    // reaches 1919, so the probes spread over the columns.
    x = x >= 1919 ? 0 : x + 7;
  }
  Engine::Reset();
}
BENCHMARK(BM_PointerHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
