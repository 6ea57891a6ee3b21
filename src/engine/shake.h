#pragma once

#include "engine/geometry.h"
#include "engine/tween.h"

namespace engine {

class RectTransform;

// Shakes the anchored position around where it is and puts it back at the end: vibrato swings
// over the duration, each up to strength (x and y used), with randomness in degrees of the
// swing's direction drawn from the engine's Random, whole units with snapping, and the swings
// shrinking to nothing with fadeOut.
Tween ShakeAnchorPos(RectTransform& rect, float seconds, Vector3 strength, int vibrato, float randomness,
                     bool snapping, bool fadeOut);

}  // namespace engine
