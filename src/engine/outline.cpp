/*
 * Finds the first component on an object that is an enabled Outline not marked destroyed, or
 * answers nullptr.
 */
#include "engine/outline.h"

#include "engine/scene_object.h"

namespace engine {

const Outline* Outline::LiveOn(const SceneObject& object) {
  for (const auto& component : object.Components())
    if (const auto* outline = dynamic_cast<const Outline*>(component.get()); outline && outline->Enabled() && !outline->IsDestroyed())
      return outline;
  return nullptr;
}

}  // namespace engine
