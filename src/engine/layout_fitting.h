#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/layout_source.h"

namespace engine {

class RectTransform;

// Gives its object the layout sizes of another object, usually a child that its parent places
// by anchors rather than by a layout group, so the object still sizes to that child. No opinion
// while the source is missing or inactive.
class LayoutSizesOf : public Component, public LayoutSource {
public:
  RectTransform* source = nullptr;

  float MinSize(Axis axis) const override;
  float PreferredSize(Axis axis) const override;
  float FlexibleSize(Axis axis) const override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<LayoutSizesOf>(); }

private:
  bool HasSource() const;
};

// Shrinks its object uniformly, never above its own scale of 1, until its rectangle fits inside
// its parent's. Layouts ignore scale, so its own size stays what its layout asks for.
class ScaleToFitParent : public Component, public LayoutController {
public:
  void SetLayout(Axis axis) override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<ScaleToFitParent>(); }
};

}  // namespace engine
