#include "shell/aspect_ratio_detector.h"

#include <gtest/gtest.h>

#include "engine/screen.h"

namespace {

class AspectRatioDetectorTest : public ::testing::Test {
protected:
  void TearDown() override {
    AspectRatioDetector::Reset();
    engine::Screen::Reset();
  }
};

TEST_F(AspectRatioDetectorTest, ShapeDecidesWithoutThePlatformInEitherOrientation) {
  struct Case {
    int width, height;
    bool tablet;
  };
  const Case cases[] = {{2560, 1600, true}, {1920, 1080, false}, {2400, 1080, false},
                        {2048, 1536, true}, {0, 0, false}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    EXPECT_EQ(AspectRatioDetector::IsTablet(), c.tablet) << c.width << "x" << c.height;
    engine::Screen::SetSize(c.height, c.width);
    EXPECT_EQ(AspectRatioDetector::IsTablet(), c.tablet) << c.height << "x" << c.width;
  }
}

TEST_F(AspectRatioDetectorTest, SizeClassWinsOverShapeAndAFailedQueryFallsBack) {
  engine::Screen::SetSize(1920, 1080);
  std::optional<std::int32_t> answer = 0x13;  // large, with other bits above the mask
  AspectRatioDetector::SetScreenLayoutSource([&answer] { return answer; });
  EXPECT_TRUE(AspectRatioDetector::IsTablet());

  answer = 2;  // normal size class on a tablet-shaped screen
  engine::Screen::SetSize(2048, 1536);
  EXPECT_FALSE(AspectRatioDetector::IsTablet());

  // Asked again on every call: a failed query now means the shape decides.
  answer = std::nullopt;
  EXPECT_TRUE(AspectRatioDetector::IsTablet());
}

}  // namespace
