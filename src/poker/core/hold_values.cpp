#include "poker/core/hold_values.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace poker {

namespace {

using Pair = double __attribute__((vector_size(16)));
constexpr int kPairs = HoldValueTables::kMaxCats / 2;

// Two counts as doubles, in one instruction where the target has one.
Pair ToDoubles(const std::int32_t* two) {
#if defined(__SSE2__)
  return reinterpret_cast<Pair>(_mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(two))));
#else
  return Pair{static_cast<double>(two[0]), static_cast<double>(two[1])};
#endif
}

}  // namespace

HoldValues::HoldValues(std::span<const double> pays, int numCats)
    : numCats_(std::clamp(numCats, 0, std::min(HoldValueTables::kMaxCats, static_cast<int>(pays.size())))) {
  // Whole pays this small keep every product and partial sum of counts a whole number below 2^53:
  // exact in a double, so equal to the category-order sum.
  constexpr double kMaxWholePay = 1 << 20;
  wholePays_ = true;
  for (int j = 0; j < numCats_; ++j) {
    const double pay = pays[static_cast<std::size_t>(j)];
    wholePays_ = wholePays_ && std::abs(pay) <= kMaxWholePay && pay == std::floor(pay);
    pays_[static_cast<std::size_t>(j)] = pay;
  }
}

void HoldValues::Rate(const HoldValueTables::Counts& counts, PerPattern& values, PerPattern& outcomes,
                      Cells* cells) const {
  if (!wholePays_) {
    for (int i = 0; i < HoldValueTables::kPatterns; ++i) {
      double value = 0;
      double total = 0;
      for (int j = 0; j < numCats_; ++j) {
        const double count = counts[i][j];
        value = value + count * pays_[j];
        total = total + count;
      }
      if (cells) std::copy(counts[i].begin(), counts[i].end(), (*cells)[i].begin());
      outcomes[i] = total;
      values[i] = value / total;
    }
    return;
  }
  const int pairs = (numCats_ + 1) / 2;  // the counts past numCats are zero
  Pair pays[kPairs];
  std::memcpy(pays, pays_.data(), sizeof pays);
  for (int i = 0; i < HoldValueTables::kPatterns; ++i) {
    Pair value{};
    Pair total{};
    for (int k = 0; k < pairs; ++k) {
      const Pair count = ToDoubles(&counts[i][2 * k]);
      if (cells) std::memcpy(&(*cells)[i][2 * k], &count, sizeof count);
      value += count * pays[k];
      total += count;
    }
    if (cells) std::fill((*cells)[i].begin() + 2 * pairs, (*cells)[i].end(), 0.0);
    outcomes[i] = total[0] + total[1];
    values[i] = (value[0] + value[1]) / outcomes[i];
  }
}

}  // namespace poker
