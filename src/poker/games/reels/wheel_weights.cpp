/*
 * Holds the prize wheel's table and draws rows in proportion to their weights. The draw range is
 * summed from the table itself, currently 154, so weights can change without adjusting another
 * total.
 */
#include "poker/games/reels/wheel_weights.h"

#include "engine/random.h"
#include "shell/log_manager.h"

const std::array<WheelSegmentInfo, WheelWeights::kSegments>& WheelWeights::WheelWins() {
  // Each row's index must equal its position, because GetSpecificSegment looks rows up by
  // position.
  static const std::array<WheelSegmentInfo, kSegments> wins{{
      {0, 400, 26},
      {1, 2000, 3},
      {2, 100, 5},
      {3, 500, 22},
      {4, 200, 18},
      {5, 1000, 9},
      {6, 150, 8},
      {7, 800, 9},
      {8, 250, 26},
      {9, 600, 7},
      {10, 300, 21},
  }};
  return wins;
}

int WheelWeights::TotalWeight() {
  int total = 0;
  for (const WheelSegmentInfo& row : WheelWins()) total += row.weight;
  return total;
}

std::optional<WheelSegmentInfo> WheelWeights::GetRandomSegment() {
  int r = engine::Random::Range(0, TotalWeight());
  for (const WheelSegmentInfo& row : WheelWins()) {
    // Walks the weights until the number drops below zero: 30 becomes 4, then 1, then -4, which
    // picks the third row, worth 100. A row of weight 0 could never be picked.
    r -= row.weight;
    if (r < 0) return row;
  }
  LogManager::LogError("NULL WEIGHT");
  return std::nullopt;
}

std::optional<WheelSegmentInfo> WheelWeights::GetSpecificSegment(int index) {
  if (index < 0 || index >= kSegments) return std::nullopt;
  return WheelWins()[static_cast<std::size_t>(index)];
}
