#pragma once

#include "poker/core/eval_type.h"

// One row of a paytable, in credits.
struct PaytableItem {
  EvalType eval = EvalType::None;
  int singleCreditPay = 0;
  // Total pay at the maximum bet; 0 in scene data means it is derived at start.
  int maxBetPay = 0;
};
