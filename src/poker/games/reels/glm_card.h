#pragma once

#include "poker/core/card.h"
#include "poker/core/card_sprite_binding.h"

// A reel's picture of a dealt card in a bonus round: the hand keeps the real card, the reel
// lands on this copy, shown as its banner segment while Mask is set.
class GLMCard : public Card {
public:
  GLMCard(Ranks rank, Suits suit, bool mask, int reelIndex);

  bool Mask = false;
  int ReelIndex = 0;
};

// The card faces of the Glintmark reel game: a masked card shows its reel's banner segment.
class GLMCardSpriteBindings : public CardSpriteBinding {
public:
  Picture GetCardSprite(const Card& card, bool miniCard) const override;
  using CardSpriteBinding::GetCardSprite;
};
