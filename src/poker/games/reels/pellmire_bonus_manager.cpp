#include "poker/games/reels/pellmire_bonus_manager.h"

#include <vector>

#include "poker/core/poker_evaluator.h"
#include "poker/round/hand.h"

bool PellmireBonusManager::HandActivatesBonus(const Hands::Hand& hand) {
  std::vector<int> cards;
  cards.reserve(hand.Cards.size());
  for (const CardPtr& card : hand.Cards)
    if (card) cards.push_back(card->Eval);
  return PokerEvaluator::EvaluateSpecific(cards, {}, EvalType::FourKind);
}
