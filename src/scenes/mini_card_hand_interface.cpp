#include "scenes/mini_card_hand_interface.h"

#include "poker/core/card_sprite_binding.h"
#include "poker/round/swipeable_cards.h"

namespace scenes {

// A screen without a card-face binding shows no face.
void MiniCardHandInterface::SetCardSprite(int index, const Card& card) {
  if (!swipeableCardsArea) return;
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  swipeableCardsArea->SetSpriteForCard(index, binding ? binding->GetCardSprite(card, true) : nullptr);
}

}  // namespace scenes
