#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"
#include "poker/core/card.h"

namespace engine {
class Image;
}

// The trainer's small copy of the dealt hand: the dealt cards, with the advised hold lit and the
// rest dimmed. Main thread only.
class StoplightHand : public engine::Component {
public:
  // Scene data in dealt order; not owned.
  std::vector<engine::Image*> cards;
  // The first image's sprite at creation.
  std::shared_ptr<const engine::Sprite> cardBack;

  // Takes the card back from the first image.
  void Awake() override;

  // Needs exactly one card per image; otherwise logs and changes nothing. A missing card
  // shows the back.
  void SetHand(std::span<const CardPtr> dealtCards);
  // Held images are shown in full, the others dimmed; needs one flag per image.
  void SetHoldPattern(std::span<const bool> holds);
  // Every image shows the back, undimmed.
  void ResetHand();

protected:
  // The small face picture of a card.
  virtual std::shared_ptr<const engine::Sprite> FaceSprite(const Card& card) const;
};
