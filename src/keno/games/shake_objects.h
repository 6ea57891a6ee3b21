#pragma once

#include <utility>
#include <vector>

#include "engine/routine.h"

namespace engine {
class RectTransform;
}

// A short shake of a set of screen objects.
class ShakeObjects {
public:
  // Integer offsets, minimum included, maximum excluded.
  using Range = std::pair<int, int>;

  // Each frame for duration seconds every object sits at its own position plus magnitude times
  // an offset drawn from the engine's random source (x first); then every object is back where
  // it was. The objects must outlive the routine.
  static engine::Routine Shake(std::vector<engine::RectTransform*> objectsToShake, float magnitude, float duration,
                               Range shakeRangeX, Range shakeRangeY);
};
