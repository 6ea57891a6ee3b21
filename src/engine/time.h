#pragma once

#include <cstdint>

namespace engine {

// Frame time, set by Engine::Step. All values in seconds. Real time is the sum of the
// unscaled frame deltas, so a test that drives frames never reads the wall clock.
class Time {
public:
  static float DeltaTime();  // scaled delta of this frame
  static float UnscaledDeltaTime();
  static double Now();  // scaled game time since start
  static double UnscaledTime();
  static double RealtimeSinceStartup();
  static double TimeSinceLevelLoad();  // scaled game time since the last single scene load
  static std::int64_t FrameCount();
  // The same count, safe to read from another thread (a watchdog looking for a stalled loop).
  static std::int64_t FrameCountFromAnyThread();
  static float TimeScale();
  // Negative scales are taken as 0.
  static void SetTimeScale(float scale);

  // Used by the engine only.
  static void Advance(float unscaledDelta);
  static void MarkLevelLoaded();
  static void Reset();
};

}  // namespace engine
