#pragma once

#include "engine/component.h"
#include "poker/core/card.h"

namespace engine {
class Image;
}

// A card picture with an enabled and a greyed look.
class CardInterface : public engine::Component {
public:
  // Found at creation.
  engine::Image* image = nullptr;
  CardPtr Card;

  void Awake() override;
  void Initialise(CardPtr card);
  void Enable();
  void Disable();
};
