/*
 * Keeps the frame clock in one static state that Advance moves once per call and the getters read.
 * Scaled and unscaled time are summed side by side, so a scale of 0 stops game time while unscaled
 * time runs on. The plain state has no locking; only the frame count is also published through an
 * atomic.
 */
#include "engine/time.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

struct TimeState {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  double now = 0.0;
  double unscaled = 0.0;
  double levelLoadedAt = 0.0;
  std::int64_t frames = 0;
  float scale = 1.0f;
};

TimeState& State() {
  static TimeState state;
  return state;
}

// A separate atomic copy of the count, so a reader on another thread does not touch TimeState.
// Relaxed order suffices for a lone counter; it orders no other data.
std::atomic<std::int64_t>& PublishedFrames() {
  static std::atomic<std::int64_t> frames{0};
  return frames;
}

}  // namespace

float Time::DeltaTime() { return State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::Now() { return State().now; }
double Time::UnscaledTime() { return State().unscaled; }
double Time::RealtimeSinceStartup() { return State().unscaled; }
double Time::TimeSinceLevelLoad() { return State().now - State().levelLoadedAt; }
std::int64_t Time::FrameCount() { return State().frames; }
std::int64_t Time::FrameCountFromAnyThread() { return PublishedFrames().load(std::memory_order_relaxed); }
float Time::TimeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }

void Time::Advance(float unscaledDelta) {
  TimeState& state = State();
  const float delta = std::max(0.0f, unscaledDelta);
  state.frames += 1;
  PublishedFrames().store(state.frames, std::memory_order_relaxed);
  state.unscaledDelta = delta;
  // The scale in force now applies to this frame only: 0.02 at scale 0.5 adds 0.01 to now, and a
  // later scale change leaves past time alone.
  state.delta = delta * state.scale;
  state.unscaled += delta;
  state.now += state.delta;
}

// Stores a mark instead of resetting now: loaded at 10 and read at 12.5, TimeSinceLevelLoad gives
// 2.5.
void Time::MarkLevelLoaded() { State().levelLoadedAt = State().now; }

void Time::Reset() {
  State() = TimeState{};
  PublishedFrames().store(0, std::memory_order_relaxed);
}

}  // namespace engine
