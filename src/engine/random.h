#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <utility>

namespace engine {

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
  static std::mt19937_64& Generator();

  // Swaps each item i, from the last down to the second, with item Range(0, i + 1): the same
  // draws in the same order as that loop, without a call per draw.
  template <class T>
  static void Shuffle(std::span<T> items) {
    std::mt19937_64& generator = Generator();
    for (std::size_t i = items.size(); i-- > 1;) {
      std::uniform_int_distribution<int> distribution(0, static_cast<int>(i));
      const auto j = static_cast<std::size_t>(distribution(generator));
      if (j != i) std::swap(items[i], items[j]);
    }
  }
};

}  // namespace engine
