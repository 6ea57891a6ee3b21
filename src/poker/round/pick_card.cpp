/*
 * Shows a card's face or back by swapping the image's sprite, and Set reads the state from that
 * sprite, so Bind must take cardBack before the first face is put on.
 */
#include "poker/round/pick_card.h"

#include "poker/core/card_sprite_binding.h"

#include "engine/button.h"
#include "engine/image.h"

namespace Pick {

// img, btn and bound_ keep their defaults, so the copy's first Bind looks them up on its own
// object.
PickCard::PickCard(const PickCard& other)
    : engine::Component(other), Rank(other.Rank), Suit(other.Suit), cardBack(other.cardBack) {}

void PickCard::Awake() { Bind(); }

void PickCard::Bind() {
  if (bound_) return;
  bound_ = true;
  if (!img) img = GetComponent<engine::Image>();
  if (!btn) btn = GetComponent<engine::Button>();
  if (img) cardBack = img->sprite;
}

bool PickCard::Set() const { return img && img->sprite != cardBack; }

void PickCard::Initialise(Card::Ranks rank, Card::Suits suit) {
  Bind();
  Rank = rank;
  Suit = suit;
  SetCardSprite();
}

void PickCard::SetCardBack() {
  Bind();
  if (img) img->sprite = cardBack;
}

void PickCard::SetCardSprite() {
  Bind();
  if (img) img->sprite = FaceSprite(Rank, Suit);
}

std::shared_ptr<const engine::Sprite> PickCard::FaceSprite(Card::Ranks rank, Card::Suits suit) const {
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  return binding ? binding->GetCardSprite(rank, suit) : nullptr;
}

}  // namespace Pick
