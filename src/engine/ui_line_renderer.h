#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphic.h"

namespace engine {

struct Sprite;

// Draws a polyline through its points (local units of its object's rectangle, origin at the
// pivot) as one band of lineThickness per segment, in the graphic's colour or with a sprite
// stretched along each segment.
class UILineRenderer : public Graphic {
public:
  std::vector<Vector2> points;
  float lineThickness = 2.0f;
  // Optional; without one the band is a flat colour.
  std::shared_ptr<const Sprite> sprite;

  // One quad per segment of non-zero length: start + n, end + n, end - n, start - n, with n the
  // segment's normal at half the thickness.
  std::vector<std::array<Vector2, 4>> SegmentQuads() const;
  // The smallest rectangle around every quad; an empty rectangle without one.
  Rectangle Bounds() const;

  std::unique_ptr<Component> Clone() const override { return CloneAs<UILineRenderer>(); }
};

}  // namespace engine
