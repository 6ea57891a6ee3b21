/*
 * Checks the time-to-index arithmetic at frame boundaries, at the wrap-around and after a change
 * of speed.
 */
#include "keno/games/scarab_animate.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(ScarabAnimate, EightPicturesAtTenASecondLoopEveryPointEightSeconds) {
  ScarabAnimate animate;
  // Null pictures are enough, because FrameAt reads the count and not the entries.
  animate.animatedImages.resize(8);
  const std::vector<std::pair<double, std::size_t>> cases{
      {0.0, 0}, {0.09, 0}, {0.1, 1}, {0.75, 7}, {0.8, 0}, {1.25, 4}};
  for (const auto& [seconds, frame] : cases) EXPECT_EQ(animate.FrameAt(seconds), frame) << seconds;
  animate.speed = 4;
  EXPECT_EQ(animate.FrameAt(0.5), 2u);
}
