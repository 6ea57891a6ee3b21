#include "scenes/overlay_place.h"

#include "engine/rect_transform.h"
#include "engine/scene_object.h"

namespace scenes {

void OverlayPlace::LateUpdate() {
  engine::RectTransform* rect = Object().Rect();
  if (!rect || !target) return;
  const engine::Rectangle world = target->WorldRect();
  const engine::RectTransform* parent = rect->ParentRect();
  const float scale = parent && parent->Width() > 0.0f ? parent->WorldRect().width / parent->Width() : 1.0f;
  if (scale <= 0.0f) return;
  if (!keepOwnSize) rect->SetSizeDelta({world.width / scale, world.height / scale});
  const engine::Vector2 centre = world.Center();
  rect->SetPosition({centre.x + offset.x * scale, centre.y + offset.y * scale, 0.0f});
}

}  // namespace scenes
