/*
 * Passes layout queries on to a chosen source object through GetLayoutSizes, answering -1 when
 * there is no active source, and scales an object down once both its sizes are set.
 */
#include "engine/layout_fitting.h"

#include <algorithm>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"

namespace engine {

bool LayoutSizesOf::HasSource() const { return source && source->Object().ActiveInHierarchy(); }

float LayoutSizesOf::MinSize(Axis axis) const { return HasSource() ? GetLayoutSizes(*source, axis).min : -1.0f; }

float LayoutSizesOf::PreferredSize(Axis axis) const {
  return HasSource() ? GetLayoutSizes(*source, axis).preferred : -1.0f;
}

float LayoutSizesOf::FlexibleSize(Axis axis) const {
  return HasSource() ? GetLayoutSizes(*source, axis).flexible : -1.0f;
}

void ScaleToFitParent::SetLayout(Axis axis) {
  // Both sizes are final once the vertical pass reaches this object.
  if (axis != Axis::Vertical) return;
  RectTransform* rect = Object().Rect();
  const SceneObject* parent = Object().Parent();
  const RectTransform* parentRect = parent ? parent->Rect() : nullptr;
  if (!rect || !parentRect) return;
  // Starting from 1 rather than from the current scale lets the object return to full size later;
  // 200x400 inside 400x100 gives min(1, 2, 0.25) = 0.25.
  float scale = 1.0f;
  if (rect->Width() > 0.0f) scale = std::min(scale, parentRect->Width() / rect->Width());
  if (rect->Height() > 0.0f) scale = std::min(scale, parentRect->Height() / rect->Height());
  scale = std::max(scale, 0.0f);
  rect->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace engine
