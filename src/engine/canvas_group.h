#pragma once

#include <memory>

#include "engine/component.h"

namespace engine {

// Applies to its subtree: alpha multiplies the graphics' opacity; a non-interactable group disables
// the selectables below it; a group that does not block raycasts lets pointer hits through its
// graphics to what lies behind. ignoreParentGroups stops the walk up at this group.
class CanvasGroup : public Component {
public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  std::unique_ptr<Component> Clone() const override;

  // The combined state of the enabled groups from object up to the root (or an ignoring group).
  static float AlphaOf(const SceneObject& object);
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksRaycastsAt(const SceneObject& object);
};

}  // namespace engine
