#include "engine/outline.h"

#include "engine/scene_object.h"

namespace engine {

const Outline* Outline::LiveOn(const SceneObject& object) {
  for (const Outline* outline : object.GetComponents<Outline>())
    if (outline->Enabled() && !outline->IsDestroyed()) return outline;
  return nullptr;
}

}  // namespace engine
