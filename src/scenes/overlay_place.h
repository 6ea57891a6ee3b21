#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class RectTransform;
}

namespace scenes {

// Keeps an overlay control over a control of the game's canvas, which the game's layout places:
// the same centre (and, unless it keeps its own size, the same size) in screen pixels.
class OverlayPlace : public engine::Component {
public:
  const engine::RectTransform* target = nullptr;
  bool keepOwnSize = false;
  // From the target's centre, in the overlay's units.
  engine::Vector2 offset{};

  void LateUpdate() override;
};

}  // namespace scenes
