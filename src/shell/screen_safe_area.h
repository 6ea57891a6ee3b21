#pragma once

#include <array>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}

// On a screen's root canvas: retunes the canvas scaler's width-or-height match whenever the
// device's safe area changes. The panel itself is not moved; only the screen's shape counts.
class ScreenSafeArea : public engine::Component {
public:
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  // Development simulation of a notched phone; a build without the development tools reads the
  // device's own safe area.
  enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2 };
  static SimDevice Sim;
  // Fractions of the screen: [portrait, landscape].
  std::array<engine::Rectangle, 2> NSA_iPhoneX{
      {{0.0f, 0.04187192f, 1.0f, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}}};
  std::array<engine::Rectangle, 2> NSA_iPhoneXsMax{
      {{0.0f, 0.03794643f, 1.0f, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}}};
#endif

  engine::CanvasScaler* scaler = nullptr;
  // The scaler's match on tablet-like shapes.
  float tabletSetting = 0.0f;

  // Landscape and wider than 1.51 : 1; reads only the screen size.
  static bool IsWidescreen();
  // The device's safe area is narrower than the screen.
  static bool IsUsingScreenSafeArea();
  static void ResetForTests();

  // Without a rectangle on its object the component logs an error and destroys the object.
  void Awake() override;
  void Update() override;

  // Retunes the scaler when the safe area differs from the last one handled.
  void Refresh();
  // Pixels, origin at the lower-left corner.
  engine::Rectangle GetSafeArea() const;
  void ResizeContentArea(engine::Rectangle safeArea);
  void ApplySafeArea(engine::Rectangle area) { LastSafeArea = area; }

  engine::RectTransform* Panel() const { return panel; }
  engine::Rectangle LastHandledSafeArea() const { return LastSafeArea; }

private:
  engine::RectTransform* panel = nullptr;
  engine::Rectangle LastSafeArea{};
};
