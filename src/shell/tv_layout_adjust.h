#pragma once

#include "engine/component.h"

namespace engine {
class RectTransform;
}

// Nudges for a television layout; the adjustment fields are scene data that nothing reads.
class TvLayoutAdjust : public engine::Component {
public:
  float yAdjust = 0.0f;
  float xAdjust = 0.0f;
  float scaleAdjust = 0.0f;

  // Each moves or scales the given rectangle in its parent's units; depth becomes 0.
  static void SetY(engine::RectTransform& rect, float y);
  static void SetX(engine::RectTransform& rect, float x);
  static void SetScale(engine::RectTransform& rect, float scale);
};
