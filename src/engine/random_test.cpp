#include "engine/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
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

// Seeded runs recorded with the standard generator must repeat: the same raw numbers, and the
// same ranges from them, across several refills of the state and after a reseed.
TEST(RandomTest, GeneratorGivesTheStandardSequence) {
  for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5489},
                                   std::uint64_t{20261229}, ~std::uint64_t{0}}) {
    std::mt19937_64 standard(seed);
    engine::MersenneTwister64 ours(seed);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << " draw " << i;
    standard.seed(seed + 7);
    ours.seed(seed + 7);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << "reseeded " << seed << " draw " << i;
  }
  EXPECT_EQ(engine::MersenneTwister64()(), std::mt19937_64()());

  std::mt19937_64 standard(42);
  engine::Random::InitState(42);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(engine::Random::Range(-3, 1000), std::uniform_int_distribution<int>(-3, 999)(standard));
    const double t = std::uniform_real_distribution<double>(0.0, 1.0)(standard);
    EXPECT_EQ(engine::Random::Range(2.0f, 6.0f), static_cast<float>(2.0f + 4.0f * t));
  }
}

}  // namespace
