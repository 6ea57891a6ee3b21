/*
 * Both overloads share one template that brings a JSON integer to int64 and then checks it against
 * inclusive bounds. Floats, strings and other kinds are refused, not converted.
 */
#include "engine/json_number.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <typename Json>
std::optional<std::int64_t> WholeNumber(const Json& value, std::int64_t low, std::int64_t high) {
  std::int64_t number = 0;
  // Must come first, because is_number_integer is also true for unsigned values.
  if (value.is_number_unsigned()) {
    const auto unsignedNumber = value.template get<std::uint64_t>();
    // Checked before the cast, which would turn 9223372036854775808 into a negative number.
    if (unsignedNumber > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    number = static_cast<std::int64_t>(unsignedNumber);
  } else if (value.is_number_integer()) {
    number = value.template get<std::int64_t>();
  } else {
    return std::nullopt;
  }
  if (number < low || number > high) return std::nullopt;
  return number;
}

}  // namespace

std::optional<std::int64_t> JsonWholeNumber(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  return WholeNumber(value, low, high);
}

std::optional<std::int64_t> JsonWholeNumber(const nlohmann::ordered_json& value, std::int64_t low,
                                            std::int64_t high) {
  return WholeNumber(value, low, high);
}

}  // namespace engine
