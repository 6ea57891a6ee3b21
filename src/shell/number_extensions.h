#pragma once

#include <cstdint>
#include <string>

// Amounts as the player reads them: always in full with group separators, never abbreviated.
class NumberExtensions {
public:
  static std::string ToCommaSeparated(std::int32_t number);
  static std::string ToCommaSeparated(std::int64_t number);
  // Two decimals.
  static std::string ToCommaSeparated(double number);
  // Two decimals when isDecimal, else rounded to a whole number.
  static std::string ToCommaSeparated(float number, bool isDecimal);
  // Parses the text as a double (isDecimal) or a plain 32-bit integer without separators;
  // a text that does not parse shows as zero.
  static std::string ToCommaSeparated(const std::string& number, bool isDecimal);
};
