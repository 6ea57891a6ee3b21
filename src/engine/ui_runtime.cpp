/*
 * Keeps a process-wide registry of canvases and ties the UI to the engine through one layout-pass
 * hook. That hook calls Frame, which advances tweens, runs layout and then closes the frame for
 * events and input. The hook owns a token whose destructor marks it as dropped, so the next
 * Install knows to clear leftover tweens and pointer state before registering again.
 */
#include "engine/ui_runtime.h"

#include <algorithm>
#include <utility>

#include "engine/audio_device.h"
#include "engine/canvas.h"
#include "engine/content.h"
#include "engine/engine.h"
#include "engine/event_system.h"
#include "engine/font_metrics.h"
#include "engine/input.h"
#include "engine/layout_pass.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace engine {
namespace {

struct Registry {
  std::vector<Canvas*> canvases;
  std::vector<std::pair<const Canvas*, long>> sequence;
  // Only grows, even across Reset: with A at 0 and B at 1, removing A and adding it again gives it
  // 2, so it then counts as newer than B.
  long next = 0;
  bool installed = false;
  bool hookDropped = false;
};

// Never destroyed: the engine's hook may outlive static destruction order.
Registry& State() {
  static Registry* registry = new Registry();
  return *registry;
}

// Lives inside the registered hook; the engine drops the hook on Engine::Reset.
struct HookToken {
  // Runs when the last copy of the hook's lambda is gone, since the lambda's capture is what keeps
  // the token alive.
  ~HookToken() {
    State().installed = false;
    State().hookDropped = true;
  }
};

}  // namespace

void UiRuntime::Install() {
  auto& state = State();
  if (state.installed) return;
  if (state.hookDropped) {
    // The engine was reset: tweens of the old objects and callbacks must not run again.
    state.hookDropped = false;
    TweenManager::Reset();
    EventSystem::Reset();
  }
  state.installed = true;
  auto token = std::make_shared<HookToken>();
  Engine::Instance().SetLayoutPass([token] { Frame(); });
}

void UiRuntime::Frame() {
  // Tweens go before layout so that sizes are computed from the values tweened in this same frame.
  TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  LayoutPass::Run();
  EventSystem::Current().EndFrame();
  Input::EndFrame();
}

void UiRuntime::Reset() {
  TweenManager::Reset();
  EventSystem::Reset();
  Input::Reset();
  Screen::Reset();
  FontMetrics::Install(nullptr);
  AudioDevice::Install(nullptr);
  AudioListener::Reset();
  AudioMixer::Reset();
  Content::Reset();
  auto& state = State();
  state.canvases.clear();
  state.sequence.clear();
  // Tweens and events were already reset above, so Install need not do it again. If the hook is
  // still registered, Install returns at once.
  state.hookDropped = false;
  Install();
}

const std::vector<Canvas*>& UiRuntime::Canvases() { return State().canvases; }

void UiRuntime::AddCanvas(Canvas* canvas) {
  auto& state = State();
  // A canvas that is already listed keeps its place and its number.
  if (std::find(state.canvases.begin(), state.canvases.end(), canvas) != state.canvases.end()) return;
  state.canvases.push_back(canvas);
  state.sequence.emplace_back(canvas, state.next++);
}

void UiRuntime::RemoveCanvas(Canvas* canvas) {
  auto& state = State();
  std::erase(state.canvases, canvas);
  std::erase_if(state.sequence, [&](const auto& entry) { return entry.first == canvas; });
}

long UiRuntime::Sequence(const Canvas* canvas) {
  for (const auto& [c, seq] : State().sequence)
    if (c == canvas) return seq;
  // Numbers start at 0, so an unlisted canvas compares below the listed ones.
  return -1;
}

}  // namespace engine
