/*
 * Keeps one card and tints its picture white or grey; without an image on the object both tints do
 * nothing, while the card is still stored.
 */
#include "poker/round/card_interface.h"

#include "engine/image.h"
#include "poker/round/hand_interface.h"

void CardInterface::Awake() { image = GetComponent<engine::Image>(); }

void CardInterface::Initialise(CardPtr card) { Card = std::move(card); }

void CardInterface::Enable() {
  if (image) image->color = engine::Color::White();
}

void CardInterface::Disable() {
  constexpr float grey = HandInterface::kDisabledChannel;
  if (image) image->color = engine::Color{grey, grey, grey, 1.0f};
}
