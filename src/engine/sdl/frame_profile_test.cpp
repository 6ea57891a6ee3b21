/*
 * Checks that FrameProfile gives 0 without samples, then feeds it 100 down to 1 so that each
 * nearest-rank percentile has a known answer.
 */
#include "engine/sdl/frame_profile.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(FrameProfileTest, PercentilesAreNearestRankOfTheSamples) {
  FrameProfile profile;
  EXPECT_EQ(profile.Percentile(50), 0) << "no samples";
  for (int ms = 100; ms >= 1; --ms) profile.Add(ms);  // order must not matter
  EXPECT_EQ(profile.Percentile(50), 50);
  EXPECT_EQ(profile.Percentile(95), 95);
  EXPECT_EQ(profile.Percentile(99), 99);
  EXPECT_EQ(profile.Percentile(100), 100);
  // Rank zero does not exist, so p = 0 must answer the smallest sample, here 1.
  EXPECT_EQ(profile.Percentile(0), 1);
  EXPECT_NE(profile.Summary().find("p95 95.000"), std::string::npos) << profile.Summary();
}

}  // namespace
}  // namespace engine::sdl
