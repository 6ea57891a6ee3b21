#pragma once

#include "keno/engine/keno_bet_manager.h"

// The per-card bets of the four- and eight-card titles. On a shown card a press sets 1 first,
// then raises it, going round to 1 past the maximum. In the overview the first press of a game
// starts over from the minimum cards at 1; later presses fill the cards without a bet first,
// then raise the cards one after the other, each at most to maxBet. No bonus bet.
class EightCardKenoBetManager : public KenoBetManager {
public:
  using KenoBetManager::IncreaseBet;
  void IncreaseBet(int increment) override;
  // The first minimumCards cards at 1, every other card at 0.
  void ZeroBets() override;

private:
  void IncreaseShownCardBet(KenoCard& card, int increment);
  void IncreaseOverviewBet(int increment);
  // From currentCardIndex, the first card below maxBet.
  int RotationCardIndex() const;
  int FirstCardWithoutBet() const;
  bool EveryCardBetsOne() const;
};
