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

// The standard shuffle loop on the standard generator, for bags of every size a batch or a
// refill of the generator's block can cut, and for many bags in a row from one seed.
TEST(RandomTest, ShuffleMatchesTheStandardLoopOverSeedsAndSizes) {
  const auto standardShuffle = [](std::mt19937_64& standard, std::vector<int>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
      std::swap(items[static_cast<std::size_t>(i)],
                items[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, i)(standard))]);
  };
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    for (const int size : {3, 31, 32, 33, 34, 80, 311, 312, 313, 700}) {
      std::mt19937_64 standard(seed);
      engine::Random::InitState(seed);
      // Bags in a row start at every place in the block.
      for (int bag = 0; bag < 9; ++bag) {
        std::vector<int> expected(static_cast<std::size_t>(size));
        std::iota(expected.begin(), expected.end(), 1);
        std::vector<int> shuffled = expected;
        standardShuffle(standard, expected);
        engine::Random::Shuffle(std::span<int>(shuffled));
        ASSERT_EQ(shuffled, expected) << "seed " << seed << " size " << size << " bag " << bag;
      }
      ASSERT_EQ(engine::Random::Generator()(), standard()) << "draws used, seed " << seed << " size " << size;
    }
  }
}

// A number from a script, counting what is drawn.
struct ScriptedNumbers {
  using result_type = std::uint64_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }
  std::vector<result_type> numbers;
  std::size_t drawn = 0;
  result_type operator()() { return numbers[drawn++ % numbers.size()]; }
};

// Where the fast scaling answers, it answers what the distribution does with that one number;
// it declines every number the distribution would draw again for.
TEST(RandomTest, ScalingWithoutRedrawAgreesWithTheDistribution) {
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  std::mt19937_64 source(7);
  for (const std::uint64_t range : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, std::uint64_t{7},
                                    std::uint64_t{79}, std::uint64_t{80}, std::uint64_t{1000}, std::uint64_t{0x7FFFFFFF}}) {
    // The numbers at each edge of the redraw sliver, and ordinary ones.
    std::vector<std::uint64_t> numbers = {0, 1, 2, kAll, kAll - 1};
    for (std::uint64_t step = 1; step < std::min<std::uint64_t>(range, 5); ++step) {
      // The least number whose product with range reaches step * 2^64.
      __extension__ using Wide = unsigned __int128;
      const auto edge = static_cast<std::uint64_t>(((Wide{step} << 64) + range - 1) / range);
      for (const std::uint64_t near : {edge - 1, edge, edge + 1}) numbers.push_back(near);
    }
    for (int i = 0; i < 50; ++i) numbers.push_back(source());
    for (const std::uint64_t number : numbers) {
      std::size_t pick = 0;
      const bool answered = engine::Random::ScaleWithoutRedraw(std::span(&number, 1), range, std::span(&pick, 1));
      ScriptedNumbers script{{number, 12345}};
      const int expected = std::uniform_int_distribution<int>(0, static_cast<int>(range - 1))(script);
      if (answered) {
        EXPECT_EQ(pick, static_cast<std::size_t>(expected)) << "range " << range << " number " << number;
        EXPECT_EQ(script.drawn, 1u) << "range " << range << " number " << number;
      } else {
        EXPECT_LT(number * range, range) << "declined an ordinary number, range " << range << " number " << number;
      }
      EXPECT_FALSE(answered && script.drawn > 1) << "range " << range << " number " << number;
    }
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
