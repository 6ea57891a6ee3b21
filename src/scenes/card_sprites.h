#pragma once

#include <memory>
#include <vector>

#include "poker/core/card_sprite_binding.h"

namespace scenes {

// The card faces of assets/sprites/cards for every rank and suit and the joker, keyed as the
// content catalogue keys them ("As", "mini/As", "2s_wild"). The deuces have wild variants.
std::vector<CardSpriteBinding::CardSpritePair> StandardCardSpritePairs();

// Content key of the card back.
inline constexpr const char* kCardBackSprite = "back";
// The card back, full size or small.
std::shared_ptr<const engine::Sprite> CardBackSprite(bool mini);

}  // namespace scenes
