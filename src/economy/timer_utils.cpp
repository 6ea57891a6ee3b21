/*
 * Converts clock moments to 32-bit unix seconds and back, and finds the start of a UTC day.
 */
#include "economy/timer_utils.h"

#include <chrono>
#include <cmath>
#include <limits>

using std::chrono::duration;
using std::chrono::seconds;

std::int32_t TimerUtils::ToUnixTimestamp(TimePoint moment) {
  const double exact = duration<double>(moment.time_since_epoch()).count();
  // So 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(exact);  // the default rounding mode: half to even
  constexpr double lowest = std::numeric_limits<std::int32_t>::min();
  constexpr double highest = std::numeric_limits<std::int32_t>::max();
  // The limits are tested before the cast, because casting a double outside the integer's range is
  // undefined.
  if (rounded <= lowest) return std::numeric_limits<std::int32_t>::min();
  if (rounded >= highest) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

TimerUtils::TimePoint TimerUtils::ToDateTimeFromUnix(std::int32_t unixSeconds) {
  return TimePoint(seconds(unixSeconds));
}

TimerUtils::TimePoint TimerUtils::StartOfUtcDay(TimePoint moment) {
  // floor rounds towards the past, so moments before 1970 also get their own day's midnight.
  return std::chrono::floor<std::chrono::days>(moment);
}
