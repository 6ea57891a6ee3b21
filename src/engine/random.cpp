#include "engine/random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  std::uniform_int_distribution<int> distribution(min, maxExclusive - 1);
  return distribution(Generator());
}

float Random::Range(float min, float maxInclusive) {
  if (maxInclusive <= min) return min;
  std::uniform_real_distribution<double> distribution(0.0, 1.0);
  const double t = distribution(Generator());
  return static_cast<float>(min + (maxInclusive - min) * t);
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
