#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/geometry.h"

class CaptureScreenshot;

// Fits the main camera to the game area so the whole area shows on screen.
class ResizeGame : public engine::Component {
public:
  // Each loop stops after this many steps, in case the measured area does not follow the camera.
  static constexpr int MaxSteps = 10000;

  // ResizeStandalone.
  void Start() override;
  // Widens the view until the game area is no wider than the screen.
  void ResizeStandalone();
  // Fits the game area's height to the screen below the masthead and centres it there.
  void Resize();

  static engine::Rectangle GetGameRect();
  static CaptureScreenshot* ScreenRect();

  // The masthead's height, set by the masthead while it exists; unset means no masthead.
  static inline std::function<float()> MastheadHeight;
  static void ResetForTests() { MastheadHeight = nullptr; }
};
