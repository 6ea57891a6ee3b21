#pragma once

#include "engine/component.h"

namespace engine {
class CanvasGroup;
}

// Shows or hides a canvas group, with its input, from a button.
class ToggleCanvasGroupVisibility : public engine::Component {
public:
  // Found on the own object when the scene leaves it unset.
  engine::CanvasGroup* canvasGroup = nullptr;

  void Awake() override;
  // A fully transparent group is shown (opaque, blocking, interactable); any other is hidden.
  void ToggleVisibility();
};
