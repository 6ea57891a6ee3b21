/*
 * Draws a small copy of a hand on a row of images. SetHand chooses the pictures, SetHoldPattern
 * sets the brightness, and ResetHand puts back the sprite that Awake saved, so the first image
 * needs its back sprite before Awake runs.
 */
#include "poker/core/stoplight_hand.h"

#include "poker/core/card_sprite_binding.h"

#include <string>

#include "engine/image.h"
#include "shell/log_manager.h"

namespace {

constexpr engine::Color kHeld{1, 1, 1, 1};
constexpr engine::Color kDimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void StoplightHand::Awake() {
  if (!cards.empty() && cards.front()) cardBack = cards.front()->sprite;
}

void StoplightHand::SetHand(std::span<const CardPtr> dealtCards) {
  if (dealtCards.size() != cards.size()) {
    LogManager::LogError("Supplied dealt cards are incorrect length: " +
                         std::to_string(dealtCards.size()));
    return;
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // An unset image is skipped but still counts towards the length, so card i stays paired with
    // image i.
    if (!cards[i]) continue;
    cards[i]->sprite = dealtCards[i] ? FaceSprite(*dealtCards[i]) : cardBack;
  }
}

void StoplightHand::SetHoldPattern(std::span<const bool> holds) {
  if (holds.size() != cards.size()) {
    LogManager::LogError("Supplied hold array is incorrect length: " +
                         std::to_string(holds.size()));
    return;
  }
  for (std::size_t i = 0; i < cards.size(); ++i)
    if (cards[i]) cards[i]->color = holds[i] ? kHeld : kDimmed;
}

void StoplightHand::ResetHand() {
  for (engine::Image* image : cards) {
    if (!image) continue;
    image->sprite = cardBack;
    image->color = kHeld;
  }
}

std::shared_ptr<const engine::Sprite> StoplightHand::FaceSprite(const Card& card) const {
  // Without a binding the result is null, and SetHand then stores that null, not the card back.
  const CardSpriteBinding* binding = CardSpriteBinding::_instance();
  return binding ? binding->GetCardSprite(card, true) : nullptr;
}
