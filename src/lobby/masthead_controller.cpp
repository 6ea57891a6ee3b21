#include "lobby/masthead_controller.h"

#include "engine/rect_transform.h"
#include "engine/scene_object.h"

float MastheadController::Height() const {
  const engine::RectTransform* rect = Object().Rect();
  return rect ? rect->SizeDelta().y : 0.0f;
}
