#pragma once

#include "keno/engine/keno_paytable_board.h"

// The single-card Gorrow pay list: the engine's, whose rows follow the egg multiplier as it
// changes; it holds the multiplier of a count of hatched eggs.
class GorrowKenoPaytableBoard : public SingleKenoPaytableBoard {
public:
  // 1 for none or one egg, 4 for two, 8 for three; any other count is logged and gives 1.
  static int GetMultiplier(int eggsHit);
};
