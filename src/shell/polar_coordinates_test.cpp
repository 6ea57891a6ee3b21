/*
 * Checks both conversions at quarter and half turns, with and without a shifted centre.
 */
#include "shell/polar_coordinates.h"

#include <numbers>

#include <gtest/gtest.h>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(PolarCoordinates, ConvertsBothWays) {
  const engine::Vector2 up = PolarCoordinates(2.0f, kPi / 2).ToCartesian();
  // A float cannot hold pi/2 exactly, so the cosine comes out near zero rather than at it, hence
  // the tolerance.
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_NEAR(up.y, 2.0f, 1e-6f);

  const engine::Vector2 shifted = PolarCoordinates(1.0f, kPi, engine::Vector2(5.0f, 5.0f)).ToCartesian();
  EXPECT_NEAR(shifted.x, 4.0f, 1e-6f);
  EXPECT_NEAR(shifted.y, 5.0f, 1e-6f);

  const PolarCoordinates down = PolarCoordinates::FromCartesian(engine::Vector2(0.0f, -3.0f));
  EXPECT_FLOAT_EQ(down.radius, 3.0f);
  EXPECT_FLOAT_EQ(down.theta, -kPi / 2);
  EXPECT_EQ(down.center, engine::Vector2());
}

}  // namespace
