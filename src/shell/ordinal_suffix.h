#pragma once

#include <cstdint>
#include <string>

// English ordinals for places and ranks.
class OrdinalSuffix {
public:
  // "st", "nd", "rd" or "th"; "" below 1.
  static std::string Get(std::int32_t num);
  // The number with group separators and its suffix: "1,001st"; below 1 the number alone.
  static std::string GetAppended(std::int32_t num);
};
