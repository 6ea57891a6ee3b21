/*
 * Projects two opposite corners of a rectangle through a camera to get its place on screen.
 */
#include "poker/round/capture_screenshot.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/screen.h"
#include "poker/round/game_camera.h"

void CaptureScreenshot::Awake() {
  instance_ = this;
  // A rectangle or camera assigned beforehand is kept.
  if (!currentRect) currentRect = Object().Rect();
  if (!cam) cam = GameCamera::Main();
}

void CaptureScreenshot::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

engine::Rectangle CaptureScreenshot::GetScreenDimensionsOfRect(bool allowNegativeCoordinates) const {
  if (!currentRect || !cam) return {};
  const auto corners = currentRect->WorldCorners();
  // Corners 0 and 2 are taken as lower left and upper right, enough for an unrotated rectangle.
  const engine::Vector3 lowerLeft = cam->WorldToScreenPoint(corners[0]);
  const engine::Vector3 upperRight = cam->WorldToScreenPoint(corners[2]);
  float left = lowerLeft.x, bottom = lowerLeft.y, right = upperRight.x;
  const float top = upperRight.y;
  if (!allowNegativeCoordinates) {
    left = std::max(left, 0.0f);
    bottom = std::max(bottom, 0.0f);
    right = std::min(right, static_cast<float>(engine::Screen::Width()));
  }
  // The size follows the clamped edges: a left of -20 and a right of 100 give a width of 100, not
  // 120.
  return {left, bottom, right - left, top - bottom};
}
