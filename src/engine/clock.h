#pragma once

#include <chrono>
#include <functional>
#include <optional>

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
  // Local time minus UTC at a UTC moment: the set offset, or the system zone's at that moment.
  static std::chrono::seconds LocalOffsetAt(TimePoint utc);

  // Test controls.
  static void SetFixed(TimePoint utc);
  // Moves a fixed clock on (or sets a fixed clock at now + by when the system clock is used).
  static void Advance(std::chrono::system_clock::duration by);
  static void SetSource(std::function<TimePoint()> source);
  // A clock that reads utc now and runs on in real time from there.
  static void StartAt(TimePoint utc);
  // A fixed local offset, or none for the system time zone.
  static void SetLocalOffset(std::optional<std::chrono::seconds> offset);
  // Makes the present source, fixed moment and offset what Reset() returns to (the app's start
  // settings, or a test program's fixed instant).
  static void KeepAsDefault();
  // Back to the default: the system clock and the system time zone unless KeepAsDefault said otherwise.
  static void Reset();
};

}  // namespace engine
