/*
 * Holds no state of its own: each call reads the pot, the bet or the paytable afresh from its
 * manager, and a missing one gives false, 0 or no action.
 */
#include "poker/round/poker_progressives.h"

#include <algorithm>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/hand.h"

bool PokerProgressives::CheckHandsForTopAward(const std::vector<Hands::Hand*>& hands) {
  if (!ProgressiveManager::Enabled() || !ProgressiveManager::ActivePotExists()) return false;
  // The bet is read at the moment of the call, so the check has to run before the bet is changed
  // for another round.
  const BetManager* bets = BetManager::_instance();
  if (!bets || !bets->IsBetMax()) return false;
  const EvalType top = PaytableController::TopAwardEval();
  // Null entries are skipped and one match is enough; an empty list gives false.
  return std::any_of(hands.begin(), hands.end(), [top](const Hands::Hand* hand) { return hand && hand->FinalEval() == top; });
}

std::int64_t PokerProgressives::TopAwardCoins() {
  const Paytable* paytable = PaytableController::Active();
  if (!paytable) return 0;
  return CreditManager::GetCoinValueOfCredits(paytable->CalculateWin(PaytableController::TopAwardEval(), true));
}

void PokerProgressives::FeedOnDeal() {
  ProgressivePot* pot = ProgressiveManager::ActivePot();
  const BetManager* bets = BetManager::_instance();
  if (pot && bets && bets->IsBetMax()) pot->IncrementPot(bets->GetTotalBet());
}
