#include "engine/clock.h"

#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

struct ClockState {
  std::mutex mutex;
  std::optional<Clock::TimePoint> fixed;
  std::function<Clock::TimePoint()> source;
  std::optional<std::chrono::seconds> offset;
};

ClockState& State() {
  static ClockState* state = new ClockState();
  return *state;
}

std::chrono::seconds SystemOffset(Clock::TimePoint at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
  std::function<TimePoint()> source;
  {
    std::lock_guard lock(State().mutex);
    if (State().fixed) return *State().fixed;
    source = State().source;
  }
  return source ? source() : std::chrono::system_clock::now();
}

std::chrono::seconds Clock::LocalOffset() {
  {
    std::lock_guard lock(State().mutex);
    if (State().offset) return *State().offset;
  }
  return SystemOffset(UtcNow());
}

Clock::TimePoint Clock::LocalNow() { return UtcNow() + LocalOffset(); }

void Clock::SetFixed(TimePoint utc) {
  std::lock_guard lock(State().mutex);
  State().fixed = utc;
}

void Clock::Advance(std::chrono::system_clock::duration by) {
  const TimePoint now = UtcNow();
  std::lock_guard lock(State().mutex);
  State().fixed = now + by;
}

void Clock::SetSource(std::function<TimePoint()> source) {
  std::lock_guard lock(State().mutex);
  State().fixed.reset();
  State().source = std::move(source);
}

void Clock::SetLocalOffset(std::chrono::seconds offset) {
  std::lock_guard lock(State().mutex);
  State().offset = offset;
}

void Clock::Reset() {
  std::lock_guard lock(State().mutex);
  State().fixed.reset();
  State().source = nullptr;
  State().offset.reset();
}

}  // namespace engine
