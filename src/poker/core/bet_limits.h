#pragma once

// The maximum bets a paytable pays against; implemented by the screen's bet manager.
class BetLimits {
public:
  virtual ~BetLimits() = default;
  virtual int MaximumBetPerHand() const = 0;
  virtual int GetMaximumTotalBet() const = 0;
  // The bet placed is the maximum total bet, bonus bets included.
  virtual bool IsBetMax() const = 0;
};
