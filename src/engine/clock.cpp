/*
 * Serves the time from shared settings in a fixed order of preference: the fixed moment, then the
 * source, then the system clock. The local offset is likewise the set one or the system zone's.
 * One mutex guards both the current settings and the defaults, which KeepAsDefault and Reset copy
 * whole from one to the other.
 */
#include "engine/clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

struct ClockSettings {
  std::optional<Clock::TimePoint> fixed;
  std::function<Clock::TimePoint()> source;
  std::optional<std::chrono::seconds> offset;
};

struct ClockState {
  std::mutex mutex;
  ClockSettings current;
  ClockSettings defaults;
};

// Allocated once and not deleted, so the mutex stays usable while other statics are destroyed at
// exit.
ClockState& State() {
  static ClockState* state = new ClockState();
  return *state;
}

std::chrono::seconds SystemOffset(Clock::TimePoint at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return {};
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
  std::function<TimePoint()> source;
  {
    std::lock_guard lock(State().mutex);
    if (State().current.fixed) return *State().current.fixed;
    // Copied out and called after the lock is released, so a source may itself use Clock without
    // deadlocking.
    source = State().current.source;
  }
  return source ? source() : std::chrono::system_clock::now();
}

std::chrono::seconds Clock::LocalOffset() { return LocalOffsetAt(UtcNow()); }

std::chrono::seconds Clock::LocalOffsetAt(TimePoint utc) {
  {
    std::lock_guard lock(State().mutex);
    if (State().current.offset) return *State().current.offset;
  }
  return SystemOffset(utc);
}

Clock::TimePoint Clock::LocalNow() {
  // One reading serves both the time and its offset, so a source that moves on with each call is
  // asked once.
  const TimePoint now = UtcNow();
  return now + LocalOffsetAt(now);
}

void Clock::SetFixed(TimePoint utc) {
  std::lock_guard lock(State().mutex);
  State().current.fixed = utc;
}

void Clock::Advance(std::chrono::system_clock::duration by) {
  // Read before locking, because UtcNow takes the same non-recursive mutex.
  const TimePoint now = UtcNow();
  std::lock_guard lock(State().mutex);
  State().current.fixed = now + by;
}

void Clock::SetSource(std::function<TimePoint()> source) {
  std::lock_guard lock(State().mutex);
  // A fixed moment would hide the new source, since UtcNow looks at it first.
  State().current.fixed.reset();
  State().current.source = std::move(source);
}

void Clock::StartAt(TimePoint utc) {
  // The steady clock measures the time since the start, so changes to the system clock do not
  // shift the result.
  const auto started = std::chrono::steady_clock::now();
  SetSource([utc, started] {
    return utc + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::steady_clock::now() -
                                                                                 started);
  });
}

void Clock::SetLocalOffset(std::optional<std::chrono::seconds> offset) {
  std::lock_guard lock(State().mutex);
  State().current.offset = offset;
}

void Clock::KeepAsDefault() {
  std::lock_guard lock(State().mutex);
  State().defaults = State().current;
}

void Clock::Reset() {
  std::lock_guard lock(State().mutex);
  State().current = State().defaults;
}

}  // namespace engine
