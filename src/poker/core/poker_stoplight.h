#pragma once

#include <array>
#include <vector>

#include "poker/core/paytable.h"
#include "poker/core/stoplight.h"

namespace poker {

using HoldFlags = std::array<bool, 5>;

// Hold advice in the shapes the trainer and the auto-play dealer use. Main thread only.
class PokerStoplight {
public:
  // Appends the best and the second-best holds, each in ascending pattern order; the lists are
  // not cleared first.
  static void GetHoldPatterns(const std::array<int, 5>& cards, Paytable::Family paytableFamily,
                              std::vector<HoldFlags>& greenHolds,
                              std::vector<HoldFlags>& yellowHolds);
  // The lowest-numbered best hold; nothing held without a strategy.
  static HoldFlags GetBestHoldPattern(const std::array<int, 5>& cards,
                                      Paytable::Family paytableFamily);
  // The lowest pattern with verdict 1, 0 when there is none.
  static int GetBestHold(const std::array<int, kHoldPatterns>& bestHolds);
  static void OrganiseHolds(const std::array<int, kHoldPatterns>& bestHolds,
                            std::vector<int>& greenIndices, std::vector<int>& yellowIndices);
  // Entry 0 is the first card (bit 16) .. entry 4 the fifth (bit 1).
  static HoldFlags CalculateHold(int index);
};

}  // namespace poker
