/*
 * Raises each card's bet by one increment, wrapping or holding cards at the maximum, then updates
 * the bonus bet.
 */
#include "keno/games/multi_card_keno_bet_manager.h"

void MultiCardKenoBetManager::IncreaseAllBets() {
  for (const auto& card : Cards()) {
    int next = card->Bet + betPerCardIncrement;
    if (next > maxBet) {
      if (HasBetChanged) {
        if (betOneResetsBetAtMax) card->SetBet(betPerCardIncrement, true);
        continue;
      }
      next = betPerCardIncrement;
    }
    card->SetBet(next, true);
    if (next == maxBet) OnMaxBet();
  }
  SetBonusBet();
  // Set after the loop, so all cards in one press follow the same rule: with increment 1 and
  // maximum 4, every card at 4 wraps to 1 on the first press.
  HasBetChanged = true;
  OnChangeBet();
}
