/*
 * Walks the bet hands in order, passes each its evaluation, waits an interval after each and then
 * asks the StateManager for the next state. OnStart launches this as one routine, which awaits
 * TimeUntilNextHand inside its loop. Payment goes through the Rollup state that the StateManager
 * finds.
 */
#include "poker/round/evaluate.h"

#include <algorithm>

#include "engine/time.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/poker_evaluator.h"
#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"

void Evaluate::OnStart() { StartRoutine(EvaluateHands(), "EvaluateHands"); }

engine::Routine Evaluate::EvaluateHands() {
  Dealer* dealer = Dealer::_instance();
  const int count = dealer ? std::min(GetActiveHands(), dealer->NumHands()) : 0;
  const Paytable* paytable = PaytableController::Active();
  for (int i = 0; i < count; ++i) {
    Hands::Hand* hand = dealer->hands[static_cast<std::size_t>(i)];
    if (hand) {
      const EvalType eval = paytable ? PokerEvaluator::Evaluate(GetCardEvals(hand->Cards), *paytable)
                                     : EvalType::None;
      hand->OnEvaluate(eval);
    }
    // This stands outside the null check, so the round is paid even when the last hand is null,
    // and before the wait, so the credit is not held up by it.
    if (i + 1 == count) PayRound();
    co_await TimeUntilNextHand();
  }
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

void Evaluate::PayRound() {
  StateManager* machine = StateManager::_instance();
  if (States::Rollup* rollup = machine ? machine->FindState<States::Rollup>() : nullptr) rollup->PayRound();
}

engine::Routine Evaluate::TimeUntilNextHand() {
  GameInterface* panel = GameInterface::_instance();
  const float interval = panel ? panel->TimeBetweenCard() : 0.0f;
  float waited = 0.0f;
  // The wait ends on the first frame that reaches the interval: at 0.04 s a frame, an interval of
  // 0.1 s takes three frames.
  while (waited < interval) {
    co_await engine::NextFrame();
    waited += engine::Time::DeltaTime();
  }
}

int Evaluate::GetActiveHands() const {
  BetManager* bets = BetManager::_instance();
  return bets ? bets->GetActiveHands() : 0;
}

std::vector<int> Evaluate::GetCardEvals(const std::vector<CardPtr>& cards) {
  std::vector<int> evals;
  evals.reserve(cards.size());
  // A null card becomes NO_CARD instead of being dropped, so each value keeps its card's position.
  for (const CardPtr& card : cards) evals.push_back(card ? card->Eval : Card::NO_CARD);
  return evals;
}
