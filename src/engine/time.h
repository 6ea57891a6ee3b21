#pragma once

#include <cstdint>

namespace engine {

// Frame time, set by Engine::Step. All values in seconds.
class Time {
public:
  static float DeltaTime();          // scaled delta of this frame
  static float UnscaledDeltaTime();
  static double Now();               // scaled game time since start
  static double UnscaledTime();
  static double RealtimeSinceStartup();
  static double TimeSinceLevelLoad();
  static std::int64_t FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);

  // Used by the engine only.
  static void Advance(float unscaledDelta);
  static void MarkLevelLoaded();
  static void Reset();
};

}  // namespace engine
