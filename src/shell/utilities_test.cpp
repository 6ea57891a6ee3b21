#include "shell/utilities.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/random.h"

namespace {

TEST(UtilitiesShuffleTest, EveryOrderOfFourItemsIsEquallyLikely) {
  engine::Random::InitState(2024);
  constexpr int kTrials = 48000;
  std::map<std::vector<int>, int> orders;
  for (int t = 0; t < kTrials; ++t) {
    std::vector<int> list{0, 1, 2, 3};
    Utilities::Shuffle(list);
    ++orders[list];
  }
  ASSERT_EQ(orders.size(), 24u);  // identity and partial fixed points included
  const double expected = kTrials / 24.0;
  double chiSquare = 0;
  for (const auto& [order, count] : orders)
    chiSquare += (count - expected) * (count - expected) / expected;
  // 23 degrees of freedom: 49.7 is the 0.1% critical value.
  EXPECT_LT(chiSquare, 49.7);
}

TEST(UtilitiesShuffleTest, ShortListsAreLeftAloneWithoutDrawing) {
  engine::Random::InitState(1);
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
