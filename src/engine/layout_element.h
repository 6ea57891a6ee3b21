#pragma once

#include "engine/scene_object.h"

#include <memory>

#include "engine/component.h"
#include "engine/layout_source.h"

namespace engine {

// Overrides the sizes a layout group reads for its object; a value below 0 leaves the other
// sources' value. With ignoreLayout the parent's layout group skips the object.
class LayoutElement : public Component, public LayoutSource {
public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  int layoutPriority = 1;

  float MinSize(Axis a) const override { return a == Axis::Horizontal ? minWidth : minHeight; }
  float PreferredSize(Axis a) const override { return a == Axis::Horizontal ? preferredWidth : preferredHeight; }
  float FlexibleSize(Axis a) const override { return a == Axis::Horizontal ? flexibleWidth : flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
  bool IgnoreLayout() const override { return ignoreLayout; }
  LayoutElement();
  LayoutElement(const LayoutElement&);
  LayoutElement& operator=(const LayoutElement&) = delete;
  ~LayoutElement() override;
  std::unique_ptr<Component> Clone() const override;
};

// Adds a layout element that asks for width x height.
inline LayoutElement& AddPreferredSize(SceneObject& object, float width, float height) {
  auto& element = object.AddComponent<LayoutElement>();
  element.preferredWidth = width;
  element.preferredHeight = height;
  return element;
}

}  // namespace engine
