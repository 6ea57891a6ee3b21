#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

// Scales a root canvas with the screen: the canvas is laid out in reference units, and the scale
// blends fitting the width (match 0) and the height (match 1), in log space.
class CanvasScaler : public Component {
public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // Expand: the whole reference area shows at the largest scale that fits, so the canvas is at
  // least the reference size on both axes (a portrait layout letterboxed in a landscape window).
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  Vector2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // for ConstantPixelSize

  float ScaleFor(float screenWidth, float screenHeight) const;
  std::unique_ptr<Component> Clone() const override { return CloneAs<CanvasScaler>(); }
};

}  // namespace engine
