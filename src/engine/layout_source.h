#pragma once

#include "engine/rect_transform.h"

namespace engine {

// Something that has an opinion on its object's size in a layout: texts, images, layout groups and
// layout elements. A value below 0 means "no opinion"; of several sources the highest priority with an
// opinion wins. Horizontal sizes are computed before vertical ones, so a height may depend on the width.
class LayoutSource {
public:
  virtual ~LayoutSource() = default;
  virtual void CalculateLayoutInput(Axis /*axis*/) {}
  virtual float MinSize(Axis axis) const = 0;
  virtual float PreferredSize(Axis axis) const = 0;
  virtual float FlexibleSize(Axis axis) const = 0;
  virtual int LayoutPriority() const { return 0; }
  // Layout elements may take their object out of its parent's layout.
  virtual bool IgnoreLayout() const { return false; }
};

// Sizes a child's rectangle: layout groups and content size fitters. Runs top-down.
class LayoutController {
public:
  virtual ~LayoutController() = default;
  virtual void SetLayout(Axis axis) = 0;
};

// The combined opinion of an object's enabled sources.
struct LayoutSizes {
  float min = 0.0f;
  float preferred = 0.0f;
  float flexible = 0.0f;
  bool ignore = false;
};
LayoutSizes GetLayoutSizes(const SceneObject& object, Axis axis);
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis);

}  // namespace engine
