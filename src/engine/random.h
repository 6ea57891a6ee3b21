#pragma once

#include <cstdint>
#include <random>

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
};

}  // namespace engine
