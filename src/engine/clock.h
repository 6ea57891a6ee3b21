#pragma once

#include <chrono>
#include <functional>

namespace engine {

// Wall-clock dates for game rules (bonus timers, daily resets). Tests replace the source
// with a fixed or advancing one. Safe from any thread.
class Clock {
public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint UtcNow();
  // The local wall-clock reading, expressed on the same time line as UTC
  // (UtcNow() plus LocalOffset()).
  static TimePoint LocalNow();
  // Local time minus UTC at UtcNow().
  static std::chrono::seconds LocalOffset();

  // Test controls.
  static void SetFixed(TimePoint utc);
  // Moves a fixed clock on (or sets a fixed clock at now + by when the system clock is used).
  static void Advance(std::chrono::system_clock::duration by);
  static void SetSource(std::function<TimePoint()> source);
  static void SetLocalOffset(std::chrono::seconds offset);
  // Back to the system clock and the system time zone.
  static void Reset();
};

}  // namespace engine
