#pragma once

#include <cstdint>
#include <vector>

#include "economy/xp_level_data.h"

// Generates the level table. Keeps running values between rows, reset at the start of
// every table so each build gives the same rows.
class CreateLevelProgressionAlgorithmically {
public:
  static std::vector<XPLevelData> ReturnDefaultLevelData(int rowCount);
  // The XP between the start of level and of level + 1; advances the running difference.
  static std::int64_t ReturnExperienceDifferenceAndIncrementByOne(int level);
  // The coins of reaching level + 1; advances the running payout.
  static std::int64_t ReturnPayoutAndIncrementByOne(int level);
  static std::int64_t ReturnFirstThreeLevelExperienceDifferenceEdgeCase(int level);

private:
  static inline std::int64_t experienceDifference_ = 0;
  static inline std::int64_t experienceDifferenceIncrement_ = 400;
  static inline std::int64_t payout_ = 50;
  static inline std::int64_t payoutIncrement_ = 25;
};
