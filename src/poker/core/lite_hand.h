#pragma once

#include <array>
#include <span>
#include <vector>

#include "poker/core/card.h"
#include "poker/core/eval_type.h"
#include "poker/core/pack.h"

namespace Lite {

// One hand of the headless dealer, with its own pack. Slots hold shared card objects; an
// empty slot is null and reads as code -1.
class Hand {
public:
  // numCards empty slots and a fresh, unshuffled pack (with the joker for joker schedules).
  void Initialise(int numCards, bool withJoker = false);
  // Gives every dealt and discarded card back to the pack with its hold cleared, clears the
  // result, then shuffles.
  void Reset();
  void ShufflePack();
  void Deal();
  // Takes the same cards from this hand's own pack, keeping their holds.
  void DealSpecificCards(std::span<const CardPtr> cards);
  // Holds every flagged position; never releases a hold.
  void HoldCards(std::span<const bool> holds);
  // Replaces every card that is not held; the replaced cards wait for Reset.
  void Draw();
  std::array<int, 5> GetCardInts() const;
  void SetEvaluationType(EvalType eval) { Evaluation = eval; }
  void SetWin(int win) { Win = win; }

  std::vector<CardPtr> Cards;
  Pack pack;
  int Bet = 0;
  EvalType Evaluation = EvalType::None;
  int Win = 0;

private:
  void GiveBack(CardPtr card);
  std::vector<CardPtr> discards_;
};

}  // namespace Lite
