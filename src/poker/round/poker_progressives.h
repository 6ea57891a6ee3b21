#pragma once

#include <cstdint>
#include <vector>

namespace Hands {
class Hand;
}

// The progressive jackpots as a poker screen sees them: the top award wins the active pot at the
// maximum bet, and a maximum bet feeds it. Main thread only.
class PokerProgressives {
public:
  // Enabled, a pot is active, the bet is the maximum and some hand is the top award.
  static bool CheckHandsForTopAward(const std::vector<Hands::Hand*>& hands);
  // The active paytable's top award at its maximum bet, in coins; 0 without a paytable.
  static std::int64_t TopAwardCoins();
  // A deal at the maximum bet adds its bet to the active pot.
  static void FeedOnDeal();
};
