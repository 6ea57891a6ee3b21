#pragma once

#include <cstdint>

#include "engine/clock.h"

// Conversions between UTC moments and the signed 32-bit unix seconds the bonus clocks store.
class TimerUtils {
public:
  using TimePoint = engine::Clock::TimePoint;

  // Whole seconds since 1970-01-01 00:00:00, a half second rounding to the even neighbour.
  // Moments outside the 32-bit range stop at its ends.
  static std::int32_t ToUnixTimestamp(TimePoint moment);
  static TimePoint ToDateTimeFromUnix(std::int32_t seconds);
  // 00:00 UTC of the moment's UTC day.
  static TimePoint StartOfUtcDay(TimePoint moment);
};
