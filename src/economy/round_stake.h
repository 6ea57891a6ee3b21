#pragma once

#include <cstdint>

// The stake of a round from the moment it is taken until the round's outcome is stored. It is
// recorded in the transaction that takes it and settled in the one that stores the outcome, so
// a kill in between leaves it recorded, and the next start pays it back: the stake is neither
// lost to a round that was never decided nor paid back for one that was. Main thread only.
class RoundStake {
public:
  static constexpr const char* StakeKey = "round_stake_in_play";

  // Adds coins to the stake in play; call inside the transaction that takes them.
  static void Record(std::int64_t coins);
  // The round's outcome is being stored; call inside its transaction.
  static void Settle();
  static std::int64_t InPlay();
  // At start, before any round: pays back a stake a kill left in play (logged).
  static void RefundUnsettled();
};
