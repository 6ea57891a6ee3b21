#pragma once

#include <cstdint>
#include <string>

#include "engine/formats.h"

class DateTimeUtility {
public:
  // Unix seconds of the moment; a local or unspecified time is taken as local time. Moments
  // past the 32-bit range (after January 2038) saturate instead of wrapping.
  static std::int32_t ToUNIX(const engine::DateTime& time);
  // "3 Days Ago", "1 Hour Ago", "5 Minutes Ago" or "Just Now" (also for future moments),
  // measured from the engine clock's UTC now.
  static std::string FormatTimeSince(const engine::DateTime& time);
};
