#pragma once

#include "engine/canvas_scaler.h"
#include "engine/component.h"

namespace scenes {

// Keeps the whole reference canvas on screen: on a screen wider than the reference the scaler
// fits the height, otherwise the width. Sits beside the canvas scaler and follows screen changes.
class FitCanvasToScreen : public engine::Component {
public:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }
  // The scaler's match for a screen of that size.
  static float MatchFor(const engine::CanvasScaler& scaler, int width, int height);

private:
  void Fit();
};

}  // namespace scenes
