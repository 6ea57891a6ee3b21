/*
 * Recomputes the scaler's match from the current screen size on waking and again on every update.
 */
#include "scenes/canvas_fit.h"

#include "engine/screen.h"

namespace scenes {

float FitCanvasToScreen::MatchFor(const engine::CanvasScaler& scaler, int width, int height) {
  const engine::Vector2 reference = scaler.referenceResolution;
  // Without a positive size or reference height the aspects can't be divided, so the scaler's
  // present match is returned.
  if (width <= 0 || height <= 0 || reference.y <= 0) return scaler.matchWidthOrHeight;
  const float screenAspect = static_cast<float>(width) / static_cast<float>(height);
  return screenAspect > reference.x / reference.y ? 1.0f : 0.0f;
}

void FitCanvasToScreen::Fit() {
  if (auto* scaler = GetComponent<engine::CanvasScaler>())
    scaler->matchWidthOrHeight = MatchFor(*scaler, engine::Screen::Width(), engine::Screen::Height());
}

}  // namespace scenes
