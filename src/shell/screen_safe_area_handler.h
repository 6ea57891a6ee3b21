#pragma once

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/screen.h"

namespace engine {
class Canvas;
}

// Keeps its own panel inside the device's safe area, following rotation and safe-area changes
// within a frame.
class ScreenSafeAreaHandler : public engine::Component {
public:
  engine::Canvas* canvas = nullptr;
  // Edges that keep their scene anchors. ignoreTop keeps the lower edge and ignoreBottom the
  // upper one; scenes are authored against that.
  bool ignoreLeft = false;
  bool ignoreRight = false;
  bool ignoreTop = false;
  bool ignoreBottom = false;

  void Start() override;
  void Update() override;
  // Re-anchors the panel now; nothing without a panel or a canvas.
  void ApplySafeArea();

private:
  engine::Rectangle currentSafeArea{};
  engine::ScreenOrientation currentOrientation = engine::ScreenOrientation::AutoRotation;
};
