#pragma once

#include <cstdint>

#include "poker/core/eval_type.h"

// The pay of one category at one bet, in credits.
class WinAmountHelper {
public:
  // Below the per-hand maximum: the pay at that bet; at or above it: the row's maximum-bet pay.
  // 0 without an active paytable.
  static std::int32_t GetWinFor(std::int32_t bet, EvalType eval);
};
