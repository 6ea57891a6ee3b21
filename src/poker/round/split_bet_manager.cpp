/*
 * Decides which hand receives the next coin. Both methods clear the bets on the first bet of a
 * round, and once the hands are full they add the bonus bets before starting over.
 */
#include "poker/round/split_bet_manager.h"

#include <numeric>

void SplitBetManager::BetOne() {
  if (Bets.empty() || maximumBetPerHand <= 0) return;
  if (firstBetOfRound) ZeroBets();
  const std::int64_t sum = std::accumulate(Bets.begin(), Bets.end(), std::int64_t{0});
  const auto hands = static_cast<std::int64_t>(Bets.size());
  // Coins added one by one leave no hand more than one ahead, so a zero remainder means level
  // bets: {2,2,2,2} sums to 8 and hand 0 goes to 3.
  if (sum % hands == 0 && Bets.front() < maximumBetPerHand) {
    IncrementBet(0, 1);
    return;
  }
  // The first hand that differs from the one before it is next: {3,2,2,2} becomes {3,3,2,2}.
  for (size_t i = 1; i < Bets.size(); ++i)
    if (Bets[i] != Bets[i - 1]) {
      IncrementBet(static_cast<int>(i), 1);
      return;
    }
  // Every hand at the maximum: the bonus bets, then back to one coin on hand 0.
  if (LastBonusBet() == maximumBonusBetPerHand) {
    ZeroBets();
    IncrementBet(0, 1);
  } else if (Bets.back() >= maximumBetPerHand) {
    IncrementBonusBets(maximumBonusBetPerHand);
  }
}

void SplitBetManager::BetAllHands() {
  if (Bets.empty()) return;
  if (firstBetOfRound) ZeroBets();
  if (Bets.back() >= maximumBetPerHand) {
    if (LastBonusBet() != maximumBonusBetPerHand) {
      IncrementBonusBets(maximumBonusBetPerHand);
      return;
    }
    ZeroBets();
  }
  if (Bets.front() < maximumBetPerHand) {
    IncrementBets(1);
    return;
  }
  // Hand 0 is full here but the last hand is not.
  for (size_t i = 0; i < Bets.size(); ++i)
    if (Bets[i] < maximumBetPerHand) IncrementBet(static_cast<int>(i), 1);
}
