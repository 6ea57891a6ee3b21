#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "poker/round/see_pays_table_portrait.h"

// The portrait grid of the next-hand multiplier games: each row shows its category's
// multiplier ("3x") instead of a pay.
class MultiplierSeePaysTable_Portrait : public SeePaysTable_Portrait {
public:
  using MultiplierMap = std::map<EvalType, std::int32_t>;
  // The multiplier maps of the running single-hand and reel multiplier controllers; each
  // controller publishes its map here while it is the active one, and null means none runs.
  static inline std::function<const MultiplierMap*()> singleHandMultipliers;
  static inline std::function<const MultiplierMap*()> reelMultipliers;
  static void ResetForTests();

  std::string GetPayTextFor(int col, const PaytableItem& item, bool isBetMax) override;
};
