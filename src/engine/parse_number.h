#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

// The whole text as one number of type T in its plain decimal form; nullopt for "1.5" as an
// integer, "12abc", "", " 1", or a value out of T's range. Floating types also take "inf" and
// "nan": callers that need a finite value check it.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// ParseNumber's value when it lies from low to high; nullopt otherwise (NaN included).
template <typename T>
std::optional<T> ParseNumberIn(std::string_view text, T low, T high) {
  const std::optional<T> value = ParseNumber<T>(text);
  if (!value || !(low <= *value && *value <= high)) return std::nullopt;
  return value;
}

}  // namespace engine
