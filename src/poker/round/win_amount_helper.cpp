/*
 * Looks up what a hand category pays at a given bet in the active paytable.
 */
#include "poker/round/win_amount_helper.h"

#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"

std::int32_t WinAmountHelper::GetWinFor(std::int32_t bet, EvalType eval) {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) return 0;
  const BetManager* bets = BetManager::_instance();
  // The bool argument selects the maximum-bet pay and the int below the pay at that bet, so the
  // argument's type matters. Without a bet manager the plain bet is used.
  if (bets && bet >= bets->maximumBetPerHand) return paytable->CalculateWin(eval, true);
  return paytable->CalculateWin(eval, static_cast<int>(bet));
}
