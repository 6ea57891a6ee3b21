/*
 * Builds the level table row by row, each row's minimum XP being the previous one plus a growing
 * difference. The two increment methods change shared static values, so they must be called once
 * per level, in ascending order.
 */
#include "economy/create_level_progression_algorithmically.h"

#include <array>

std::vector<XPLevelData> CreateLevelProgressionAlgorithmically::ReturnDefaultLevelData(int rowCount) {
  experienceDifference_ = 0;
  experienceDifferenceIncrement_ = 400;
  payout_ = 50;
  payoutIncrement_ = 25;

  std::vector<XPLevelData> rows;
  if (rowCount <= 0) return rows;
  rows.reserve(static_cast<std::size_t>(rowCount));
  rows.emplace_back(1, 0);
  for (int level = 1; level < rowCount; ++level) {
    // For six rows the differences are 2, 28, 200, 600 and 1000, giving minimum XP 0, 2, 30, 230,
    // 830 and 1830; the payouts from row 2 on are 50, 75, 100, 125 and 150.
    const std::int64_t minXp = rows.back().minXp + ReturnExperienceDifferenceAndIncrementByOne(level);
    rows.emplace_back(level + 1, minXp);
    rows.back().coinPayout = ReturnPayoutAndIncrementByOne(level);
  }
  return rows;
}

std::int64_t CreateLevelProgressionAlgorithmically::ReturnExperienceDifferenceAndIncrementByOne(int level) {
  if (level < 2) level = 1;
  if (level <= 3) {
    // Level 4 continues from this value: 200 + 400 = 600.
    experienceDifference_ = 200;
    return ReturnFirstThreeLevelExperienceDifferenceEdgeCase(level);
  }
  experienceDifference_ += experienceDifferenceIncrement_;
  return experienceDifference_;
}

std::int64_t CreateLevelProgressionAlgorithmically::ReturnPayoutAndIncrementByOne(int level) {
  if (level == 0) return 0;
  const std::int64_t result = payout_;
  payout_ += payoutIncrement_;
  return result;
}

std::int64_t CreateLevelProgressionAlgorithmically::ReturnFirstThreeLevelExperienceDifferenceEdgeCase(int level) {
  static constexpr std::array<std::int64_t, 4> kDifferences{0, 2, 28, 200};
  if (level < 0 || level > 3) return 0;
  return kDifferences[static_cast<std::size_t>(level)];
}
