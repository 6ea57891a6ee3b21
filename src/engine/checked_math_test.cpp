/*
 * Tries the checked and saturating helpers just inside and just beyond the 64-bit and 32-bit
 * limits, with both signs.
 */
#include "engine/checked_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CheckedMathTest, OverflowIsRefusedOrStopsAtTheLimitInItsDirection) {
  EXPECT_EQ(CheckedAdd(kMax, 1), std::nullopt);
  EXPECT_EQ(CheckedAdd(kMax - 1, 1), kMax);
  // The negated minimum is one more than the maximum, so this product does not fit.
  EXPECT_EQ(CheckedMultiply(kMin, -1), std::nullopt);
  EXPECT_EQ(SaturatingAdd(kMax - 5, 737), kMax);
  // The sign of the second operand picks the limit when a sum overflows.
  EXPECT_EQ(SaturatingAdd(kMin + 5, -737), kMin);
  EXPECT_EQ(SaturatingAdd(10, -3), 7);
  EXPECT_EQ(SaturatingMultiply(kMax, 2), kMax);
  EXPECT_EQ(SaturatingMultiply(kMax, -2), kMin);
  // Equal signs mean a positive product, so it stops at the maximum.
  EXPECT_EQ(SaturatingMultiply(kMin, -1), kMax);
  EXPECT_EQ(SaturatingMultiply(-4, 5), -20);
  EXPECT_EQ(SaturatingInt32(std::int64_t{1} << 40), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(SaturatingInt32(-(std::int64_t{1} << 40)), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(SaturatingInt32(-12), -12);
}

}  // namespace
}  // namespace engine
