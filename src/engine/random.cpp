/*
 * Produces the engine's random numbers in blocks: Twist renews the whole state and its tempered
 * outputs, and draws then read those one by one. Random wraps one shared generator, so every draw
 * from it shifts the results of later ones, and a run repeats only if its draws come in the same
 * order after InitState.
 */
#include "engine/random.h"

namespace engine {

namespace {

constexpr std::size_t kShift = 156;
constexpr std::uint64_t kUpperBits = 0xFFFFFFFF80000000u;
constexpr std::uint64_t kLowerBits = 0x7FFFFFFFu;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9u;

std::uint64_t Mix(std::uint64_t upper, std::uint64_t lower, std::uint64_t far) {
  const std::uint64_t y = (upper & kUpperBits) | (lower & kLowerBits);
  // For an odd y the factor 0 - 1 is all ones and lets kMatrix through; for an even y it is zero.
  return far ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
}

std::uint64_t Temper(std::uint64_t z) {
  z ^= (z >> 29) & 0x5555555555555555u;
  z ^= (z << 17) & 0x71D67FFFEDA60000u;
  z ^= (z << 37) & 0xFFF7EEE000000000u;
  return z ^ (z >> 43);
}

}  // namespace

void MersenneTwister64::seed(result_type value) {
  state_[0] = value;
  for (std::size_t i = 1; i < kStateSize; ++i)
    state_[i] = 6364136223846793005u * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
  // Marks the block as spent, so the first draw twists before it reads tempered_.
  next_ = kStateSize;
}

// Wide vectors, where the processor has them, twist several words at a time.
__attribute__((target_clones("avx2", "default"))) void MersenneTwister64::Twist() {
  std::size_t k = 0;
  for (; k < kStateSize - kShift; ++k) {
    state_[k] = Mix(state_[k], state_[k + 1], state_[k + kShift]);
    tempered_[k] = Temper(state_[k]);
  }
  // From k = 156 on, the far word wraps round to state_[0] and up, which the first loop has
  // already renewed. The recurrence needs those new values, so the loops must run in this order.
  for (; k < kStateSize - 1; ++k) {
    state_[k] = Mix(state_[k], state_[k + 1], state_[k + kShift - kStateSize]);
    tempered_[k] = Temper(state_[k]);
  }
  state_[k] = Mix(state_[k], state_[0], state_[kShift - 1]);
  tempered_[k] = Temper(state_[k]);
  next_ = 0;
}

MersenneTwister64& Random::Generator() {
  static MersenneTwister64 generator(std::random_device{}());
  return generator;
}

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  // An empty range returns without drawing, so it does not move the sequence on.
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
