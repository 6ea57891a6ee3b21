/*
 * Reduces a moment to 32-bit Unix seconds or to a rough age in words.
 */
#include "shell/date_time_utility.h"

#include <algorithm>
#include <limits>

#include "engine/clock.h"

namespace {

std::string Count(int count, const char* unit) {
  return std::to_string(count) + " " + unit + (count == 1 ? " Ago" : "s Ago");
}

}  // namespace

std::int32_t DateTimeUtility::ToUNIX(const engine::DateTime& time) {
  const std::int64_t seconds = time.ToUnixSeconds();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      seconds, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::string DateTimeUtility::FormatTimeSince(const engine::DateTime& time) {
  const engine::DateTime now = engine::DateTime::UtcNow();
  // Both sides must be in UTC, or the local offset would count as elapsed time.
  const engine::TimeSpan span = now - time.ToUniversalTime();
  // The largest nonzero unit wins and the rest is dropped: 25 hours gives "1 Day Ago". Negative
  // spans fall through every test.
  if (span.Days() > 0) return Count(span.Days(), "Day");
  if (span.Hours() > 0) return Count(span.Hours(), "Hour");
  if (span.Minutes() > 0) return Count(span.Minutes(), "Minute");
  return "Just Now";
}
