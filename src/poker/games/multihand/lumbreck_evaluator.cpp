/*
 * Evaluates a hand under the completed-four rule and translates between a completed four and the
 * ordinary four it stands for. Evaluate walks the paytable and uses the translation to find each
 * row's second chance.
 */
#include "poker/games/multihand/lumbreck_evaluator.h"

#include "poker/core/paytable.h"
#include "poker/core/poker_evaluator.h"
#include "poker/round/bet_manager.h"

bool LBEvaluator::IsLBEval(EvalType eval) {
  // A range test on the enum's order: the completed-four values must stay together, with
  // FourKind_LB first and FourKind_5ThruKLB last.
  const int value = static_cast<int>(eval);
  return value >= static_cast<int>(EvalType::FourKind_LB) && value <= static_cast<int>(EvalType::FourKind_5ThruKLB);
}

EvalType LBEvaluator::GetNonLBEvalForLB(EvalType eval) {
  switch (eval) {
    case EvalType::FourKind_LB: return EvalType::FourKind;
    case EvalType::FourKind_234LB: return EvalType::Four234s;
    case EvalType::FourKind_5ThruKLB: return EvalType::Four5thruKs;
    default: return eval;
  }
}

EvalType LBEvaluator::GetLBEvalForNonLB(EvalType eval) {
  switch (eval) {
    case EvalType::FourKind: return EvalType::FourKind_LB;
    case EvalType::Four234s: return EvalType::FourKind_234LB;
    case EvalType::Four5thruKs: return EvalType::FourKind_5ThruKLB;
    default: return EvalType::None;
  }
}

EvalType LBEvaluator::Evaluate(std::span<const int> cards, const Paytable& paytable) {
  const BetManager* bets = BetManager::_instance();
  // Without a bet manager the bet counts as below the maximum.
  if (!(bets && bets->IsBetMax())) return PokerEvaluator::Evaluate(cards, paytable);
  const std::span<const int> wilds(paytable.Wilds());
  for (const PaytableItem& row : paytable.paytableItems) {
    if (PokerEvaluator::EvalSuccess(cards, wilds, PokerEvaluator::GetPcatForEvalType(row.eval))) return row.eval;
    const EvalType completed = GetLBEvalForNonLB(row.eval);
    if (completed == EvalType::None) continue;
    const int category = PokerEvaluator::GetPcatForEvalType(completed);
    // Returning right after the successful test matters: LBHand::OnEvaluate reads the two
    // completing cards from the state that test leaves in the evaluator.
    if (category > 0 && PokerEvaluator::EvalSuccess(cards, wilds, category)) return completed;
  }
  return EvalType::None;
}
