/*
 * Checks the shuffle's fairness and its use of the random source, the empty-JSON test, the running
 * average, and the path from picture bytes to a sprite. The shuffle tests seed the global random
 * source themselves, which makes their results repeatable.
 */
#include "shell/utilities.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/image_codec.h"
#include "engine/random.h"

namespace {

TEST(UtilitiesShuffleTest, EveryOrderOfFourItemsIsEquallyLikely) {
  engine::Random::InitState(2024);
  // With 4! = 24 possible orders, 48000 trials give an expected 2000 hits for each.
  constexpr int kTrials = 48000;
  std::map<std::vector<int>, int> orders;
  for (int t = 0; t < kTrials; ++t) {
    // The list is rebuilt in sorted order for each trial, so the trials do not build on one
    // another.
    std::vector<int> list{0, 1, 2, 3};
    Utilities::Shuffle(list);
    ++orders[list];
  }
  ASSERT_EQ(orders.size(), 24u);  // identity and partial fixed points included
  const double expected = kTrials / 24.0;
  // Sums the squared deviations relative to the expected count; an order seen 2100 times adds 100
  // * 100 / 2000 = 5.
  double chiSquare = 0;
  for (const auto& [order, count] : orders)
    chiSquare += (count - expected) * (count - expected) / expected;
  // 23 degrees of freedom: 49.7 is the 0.1% critical value.
  EXPECT_LT(chiSquare, 49.7);
}

TEST(UtilitiesShuffleTest, ShortListsAreLeftAloneWithoutDrawing) {
  engine::Random::InitState(1);
  // The first number after seeding with 1 is the reference. If either short shuffle drew a number,
  // the last draw of this test would come from further along the sequence.
  const int before = engine::Random::Range(0, 1000000);
  engine::Random::InitState(1);
  std::vector<int> empty;
  std::vector<int> one{7};
  Utilities::Shuffle(empty);
  Utilities::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{7});
  EXPECT_EQ(engine::Random::Range(0, 1000000), before);
}

}  // namespace

namespace {

TEST(UtilitiesTest, OnlyTheEmptyTextAndBareBracesAreEmptyJson) {
  EXPECT_TRUE(Utilities::IsJsonNullOrEmpty(""));
  EXPECT_TRUE(Utilities::IsJsonNullOrEmpty("{}"));
  EXPECT_FALSE(Utilities::IsJsonNullOrEmpty("{ }"));
  EXPECT_FALSE(Utilities::IsJsonNullOrEmpty("[]"));
  // Four values averaging 10 sum to 40; adding 20 gives 60, and 60 / 5 = 12.
  EXPECT_DOUBLE_EQ(AverageCalculator::GetNewAverage(10, 4, 20), 12);
}

TEST(UtilitiesTest, DownloadedBytesBecomeATextureAndASpriteOverIt) {
  // Two by two pixels with four bytes each make the 16 bytes.
  engine::Texture picture{"pic", 2, 2, std::vector<std::uint8_t>(16, 9)};
  const auto png = engine::ImageCodec::EncodePng(picture);
  const auto texture = Utilities::CreateTextureFromByteArray(png);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->pixels, picture.pixels);
  const auto sprite = Utilities::CreateSpriteFromTexture(texture);
  EXPECT_EQ(sprite->size, engine::Vector2(2, 2));
  EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(sprite->pixelsPerUnit, 100);
  EXPECT_EQ(Utilities::CreateTextureFromByteArray(std::vector<std::uint8_t>{1, 2, 3}), nullptr);
}

}  // namespace
