#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <type_traits>
#include <utility>

namespace engine {

// The standard's 64-bit Mersenne Twister (std::mt19937_64): the same numbers from the same
// seed. Its own twist selects the matrix term instead of branching on a random bit, and
// tempers the whole block at once, so that a draw is one read.
class MersenneTwister64 {
public:
  using result_type = std::uint64_t;
  static constexpr result_type default_seed = 5489u;

  explicit MersenneTwister64(result_type value = default_seed) { seed(value); }
  void seed(result_type value);
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return ~result_type{0}; }

  // Equal engines give the same numbers from here on.
  friend bool operator==(const MersenneTwister64& a, const MersenneTwister64& b) {
    return a.state_ == b.state_ && a.next_ == b.next_;
  }

  result_type operator()() {
    if (next_ >= kStateSize) Twist();
    return tempered_[next_++];
  }

  // The engine's numbers through a position of its own, which a loop of draws keeps in a
  // register; the engine moves on by what was drawn when the stream ends.
  class Stream {
  public:
    using result_type = MersenneTwister64::result_type;
    explicit Stream(MersenneTwister64& engine) : engine_(engine), next_(engine.next_) {}
    ~Stream() { engine_.next_ = next_; }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    static constexpr result_type min() { return MersenneTwister64::min(); }
    static constexpr result_type max() { return MersenneTwister64::max(); }
    result_type operator()() {
      if (next_ >= kStateSize) {
        engine_.Twist();
        next_ = 0;
      }
      return engine_.tempered_[next_++];
    }
    // Up to count of the numbers to come, not yet drawn: those left in the block, which is
    // refilled first when spent. Skip draws them.
    std::span<const result_type> Ahead(std::size_t count) {
      if (next_ >= kStateSize) {
        engine_.Twist();
        next_ = 0;
      }
      return {engine_.tempered_.data() + next_, std::min(count, kStateSize - next_)};
    }
    void Skip(std::size_t count) { next_ += count; }

  private:
    MersenneTwister64& engine_;
    std::size_t next_;
  };

private:
  static constexpr std::size_t kStateSize = 312;
  void Twist();

  std::array<result_type, kStateSize> state_{};
  // The tempered outputs of state_, valid from the first twist.
  std::array<result_type, kStateSize> tempered_{};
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
  // draws in the same order as that loop, without a call per draw. The draws of a batch come
  // before its swaps, so they overlap instead of waiting on the swap before them.
  template <class T>
  static void Shuffle(std::span<T> items) {
    MersenneTwister64::Stream generator(Generator());
    constexpr std::size_t kBatch = 32;
    std::array<std::size_t, kBatch> picks;
    for (std::size_t last = items.size(); last > 1;) {
      const std::span<const std::uint64_t> numbers = generator.Ahead(std::min(kBatch, last - 1));
      const std::size_t count = numbers.size();
      if (ScaleWithoutRedraw(numbers, last, picks)) {
        generator.Skip(count);
      } else {
        for (std::size_t k = 0; k < count; ++k) {
          std::uniform_int_distribution<int> distribution(0, static_cast<int>(last - 1 - k));
          picks[k] = static_cast<std::size_t>(distribution(generator));
        }
      }
      for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = last - 1 - k;
        if constexpr (std::is_trivially_copyable_v<T>) {
          // A swap in place writes the same value back: cheaper than the branch.
          const T held = items[i];
          items[i] = items[picks[k]];
          items[picks[k]] = held;
        } else if (picks[k] != i) {
          std::swap(items[i], items[picks[k]]);
        }
      }
      last -= count;
    }
  }

  // picks[k] becomes what std::uniform_int_distribution<int>(0, top - k - 1) makes of the 64-bit
  // number numbers[k] (the high word of number times range), for every k; false when it might
  // draw again for some number (the low word below the range: a chance of range in 2^64).
  static bool ScaleWithoutRedraw(std::span<const std::uint64_t> numbers, std::size_t top, std::span<std::size_t> picks) {
    __extension__ using Wide = unsigned __int128;
    bool redraw = false;
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      const std::uint64_t range = top - k;
      const Wide product = Wide{numbers[k]} * range;
      picks[k] = static_cast<std::size_t>(product >> 64);
      redraw |= static_cast<std::uint64_t>(product) < range;
    }
    return !redraw;
  }
};

}  // namespace engine
