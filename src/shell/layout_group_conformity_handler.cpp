/*
 * Caches the object's rectangle and size once, in Awake; without a rectangle lastSize keeps its
 * default.
 */
#include "shell/layout_group_conformity_handler.h"

#include "engine/rect_transform.h"
#include "engine/scene_object.h"

void LayoutGroupConformityHandler::Awake() {
  rectTransform = Object().Rect();
  if (rectTransform) lastSize = {rectTransform->Width(), rectTransform->Height()};
}
