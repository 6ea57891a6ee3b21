#pragma once

#include <memory>

#include "engine/sprite.h"

// A component that keeps a card back for its face-down card (a card slot); a packaged card-back
// loader on the same object hands it the loaded back.
class CardBackHolder {
public:
  virtual ~CardBackHolder() = default;
  // Stores the back without showing it.
  virtual void SetCardBack(std::shared_ptr<const engine::Sprite> sprite) = 0;
};
