/*
 * Turns the device's safe area into anchors of the component's own panel, as fractions of the
 * canvas's pixel size. Start applies it once, then Update compares orientation and area with the
 * stored pair and applies it again on a difference.
 */
#include "shell/screen_safe_area_handler.h"

#include "engine/canvas.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"

namespace {

bool SameArea(const engine::Rectangle& a, const engine::Rectangle& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void ScreenSafeAreaHandler::Start() {
  currentOrientation = engine::Screen::Orientation();
  currentSafeArea = engine::Screen::SafeArea();
  ApplySafeArea();
}

void ScreenSafeAreaHandler::Update() {
  if (engine::Screen::Orientation() != currentOrientation || !SameArea(engine::Screen::SafeArea(), currentSafeArea))
    ApplySafeArea();
}

void ScreenSafeAreaHandler::ApplySafeArea() {
  engine::RectTransform* panel = Object().Rect();
  if (!panel || !canvas) return;
  const engine::Rectangle safe = engine::Screen::SafeArea();
  const engine::Rectangle pixels = canvas->PixelRect();
  if (pixels.width <= 0 || pixels.height <= 0) return;
  engine::Vector2 min = panel->AnchorMin();
  engine::Vector2 max = panel->AnchorMax();
  // With a safe area from 100 to 2400 on a canvas 2400 wide, the left anchor becomes about 0.042
  // and the right one 1.
  if (!ignoreLeft) min.x = safe.x / pixels.width;
  if (!ignoreRight) max.x = safe.XMax() / pixels.width;
  if (!ignoreBottom) max.y = safe.YMax() / pixels.height;
  if (!ignoreTop) min.y = safe.y / pixels.height;
  panel->SetAnchors(min, max);
  // With no offset and no extra size, the panel's edges lie exactly on its anchors.
  panel->SetAnchoredPosition({0, 0});
  panel->SetSizeDelta({0, 0});
  currentOrientation = engine::Screen::Orientation();
  currentSafeArea = safe;
}
