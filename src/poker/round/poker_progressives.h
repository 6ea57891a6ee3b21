#pragma once

#include <vector>

namespace Hands {
class Hand;
}

// The progressive jackpots as a poker screen sees them: the top award wins the active pot at the
// maximum bet. Main thread only.
class PokerProgressives {
public:
  // Enabled, a pot is active, the bet is the maximum and some hand is the top award.
  static bool CheckHandsForTopAward(const std::vector<Hands::Hand*>& hands);
};
