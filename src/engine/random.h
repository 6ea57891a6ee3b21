#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <utility>

namespace engine {

// The standard's 64-bit Mersenne Twister (std::mt19937_64): the same numbers from the same
// seed. Its own twist selects the matrix term instead of branching on a random bit.
class MersenneTwister64 {
public:
  using result_type = std::uint64_t;
  static constexpr result_type default_seed = 5489u;

  explicit MersenneTwister64(result_type value = default_seed) { seed(value); }
  void seed(result_type value);
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

  result_type operator()() {
    if (next_ >= kStateSize) Twist();
    result_type z = state_[next_++];
    z ^= (z >> 29) & 0x5555555555555555u;
    z ^= (z << 17) & 0x71D67FFFEDA60000u;
    z ^= (z << 37) & 0xFFF7EEE000000000u;
    z ^= z >> 43;
    return z;
  }

private:
  static constexpr std::size_t kStateSize = 312;
  void Twist();

  std::array<result_type, kStateSize> state_{};
  std::size_t next_ = kStateSize;
};

// The engine's global random source. Seedable, so tests and simulations repeat.
class Random {
public:
  static void InitState(std::uint64_t seed);
  // Uniform in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Uniform in [min, maxInclusive].
  static float Range(float min, float maxInclusive);
  // Uniform in [0, 1].
  static float Value();
  // The generator itself, for code that needs raw bits.
  static MersenneTwister64& Generator();

  // Swaps each item i, from the last down to the second, with item Range(0, i + 1): the same
  // draws in the same order as that loop, without a call per draw.
  template <class T>
  static void Shuffle(std::span<T> items) {
    MersenneTwister64& generator = Generator();
    for (std::size_t i = items.size(); i-- > 1;) {
      std::uniform_int_distribution<int> distribution(0, static_cast<int>(i));
      const auto j = static_cast<std::size_t>(distribution(generator));
      if (j != i) std::swap(items[i], items[j]);
    }
  }
};

}  // namespace engine
