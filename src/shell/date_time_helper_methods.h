#pragma once

#include <string>

#include "engine/formats.h"

// The one text form of date-times in stored settings and save files.
class DateTimeHelperMethods {
public:
  // Round-trip text: seven fractional digits, then "Z" or the local offset.
  static std::string ToSaveString(const engine::DateTime& dt);
  // Gives back the time with its kind. A text that does not parse is logged as an error and
  // reads as the engine clock's UTC now.
  static engine::DateTime ParseSaveString(const std::string& s);
};
