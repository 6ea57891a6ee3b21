#pragma once

#include "engine/geometry.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device screen in pixels; set by the backend, or by a test. Defaults: 1920 x 1080 at 160 dpi.
class Screen {
public:
  static int Width();
  static int Height();
  static float Dpi();
  // Pixels, origin at the lower-left corner; the whole screen unless set.
  static Rectangle SafeArea();
  // Follows the size (landscape when wider than tall) unless set explicitly.
  static ScreenOrientation Orientation();

  // Setting the size also resets the safe area to the whole screen.
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
  static void SetSafeArea(Rectangle area);
  static void SetOrientation(ScreenOrientation orientation);
  static void Reset();
};

}  // namespace engine
