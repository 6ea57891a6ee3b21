#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace engine {

// Whole-number arithmetic that never wraps: the checked forms answer nullopt where the result
// does not fit, the saturating ones stop at the type's limits.

inline std::optional<std::int64_t> CheckedAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
  return sum;
}

inline std::optional<std::int64_t> CheckedMultiply(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
  return product;
}

inline std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  if (const auto sum = CheckedAdd(a, b)) return *sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  if (const auto product = CheckedMultiply(a, b)) return *product;
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// The nearest 32-bit value: credit counts are 32-bit, their sums are worked out in 64 bits.
inline std::int32_t SaturatingInt32(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace engine
