#include "engine/random.h"

#include <gtest/gtest.h>

#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace {

// Recorded games depend on it: the shuffle draws exactly what a loop over Range would.
TEST(RandomTest, ShuffleMakesTheDrawsOfARangeLoop) {
  for (const int size : {0, 1, 2, 52, 53, 1000}) {
    std::vector<int> expected(static_cast<std::size_t>(size));
    std::iota(expected.begin(), expected.end(), 0);
    std::vector<int> shuffled = expected;
    engine::Random::InitState(1234);
    for (int i = size - 1; i > 0; --i) {
      const int j = engine::Random::Range(0, i + 1);
      if (j != i) std::swap(expected[i], expected[j]);
    }
    const auto after = engine::Random::Generator()();
    engine::Random::InitState(1234);
    engine::Random::Shuffle(std::span<int>(shuffled));
    EXPECT_EQ(shuffled, expected) << size;
    EXPECT_EQ(engine::Random::Generator()(), after) << "draws used, size " << size;
  }
}

}  // namespace
