/*
 * Moves shared card objects between the pack, the slots and the discard list, so that a card taken
 * from the pack sits in one place at a time. Replaced cards stay in the discards until Reset, so a
 * draw cannot bring back a card thrown away in the same game.
 */
#include "poker/core/lite_hand.h"

#include <utility>

namespace Lite {

void Hand::Initialise(int numCards, bool withJoker) {
  Cards.assign(static_cast<std::size_t>(numCards > 0 ? numCards : 0), nullptr);
  discards_.clear();
  pack = Pack(withJoker);
}

void Hand::GiveBack(CardPtr card) {
  // A card whose ReturnToPack is false is dropped instead of going back.
  if (!card || !card->ReturnToPack) return;
  card->Hold(false);
  pack.Add(std::move(card));
}

void Hand::Reset() {
  for (auto& card : Cards) GiveBack(std::exchange(card, nullptr));
  for (auto& card : discards_) GiveBack(std::move(card));
  discards_.clear();
  Evaluation = EvalType::None;
  Win = 0;
  ShufflePack();
}

void Hand::ShufflePack() { pack.Shuffle(); }

void Hand::Deal() {
  for (auto& card : Cards) {
    // The old card joins the back of the pack before the next one is taken, so a pack that had run
    // out can deal it again.
    GiveBack(std::exchange(card, nullptr));
    card = pack.Deal();
  }
}

void Hand::DealSpecificCards(std::span<const CardPtr> cards) {
  for (std::size_t i = 0; i < Cards.size() && i < cards.size(); ++i) {
    if (!cards[i]) continue;
    GiveBack(std::exchange(Cards[i], nullptr));
    // The slot stays null when this pack has no card with that code.
    Cards[i] = pack.FindMatchingCard(*cards[i]);
    if (Cards[i] && cards[i]->Held) Cards[i]->Hold(true);
  }
}

void Hand::HoldCards(std::span<const bool> holds) {
  for (std::size_t i = 0; i < Cards.size() && i < holds.size(); ++i)
    if (holds[i] && Cards[i]) Cards[i]->Hold(true);
}

void Hand::Draw() {
  for (auto& card : Cards) {
    if (card && card->Held) continue;
    if (card) discards_.push_back(std::move(card));
    card = pack.Deal();
  }
}

std::array<int, 5> Hand::GetCardInts() const {
  std::array<int, 5> codes{-1, -1, -1, -1, -1};
  for (std::size_t i = 0; i < Cards.size() && i < codes.size(); ++i)
    codes[i] = Cards[i] ? Cards[i]->Eval : Card::NO_CARD;
  return codes;
}

}  // namespace Lite
