/*
 * Maps points between world, viewport and screen space for an orthographic camera. Viewport space
 * is the middle step: the screen conversions go through it and add or remove the pixel rectangle.
 * That rectangle also sets the aspect and so the visible width, which means a change of target or
 * override shifts the results of all four conversions.
 */
#include "engine/camera.h"

#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/screen.h"

namespace engine {

Rectangle Camera::PixelRect() const {
  // A render target wins over the override, even when both are set.
  if (targetTexture) return {0, 0, static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
  if (pixelRectOverride) return *pixelRectOverride;
  return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float Camera::Aspect() const {
  const Rectangle rect = PixelRect();
  return rect.height > 0 ? rect.width / rect.height : 1.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * Aspect();
  // A camera with no extent would divide by zero, so each point maps to the centre.
  if (halfHeight == 0 || halfWidth == 0) return {0.5f, 0.5f, world.z - position.z};
  // With size 250 and aspect 2 the half width is 500, so x 500 right of the camera gives 1. The z
  // result is the distance from the camera, not a world coordinate.
  return {(world.x - position.x) / (2 * halfWidth) + 0.5f, (world.y - position.y) / (2 * halfHeight) + 0.5f,
          world.z - position.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * Aspect();
  return {position.x + (viewport.x - 0.5f) * 2 * halfWidth, position.y + (viewport.y - 0.5f) * 2 * halfHeight,
          position.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 viewport = WorldToViewportPoint(world);
  const Rectangle rect = PixelRect();
  return {rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rectangle rect = PixelRect();
  // An empty rectangle has no positions to tell apart, so the centre is used.
  const float vx = rect.width > 0 ? (screen.x - rect.x) / rect.width : 0.5f;
  const float vy = rect.height > 0 ? (screen.y - rect.y) / rect.height : 0.5f;
  return ViewportToWorldPoint({vx, vy, screen.z});
}

Camera* Camera::FindOnObjectNamed(std::string_view name) {
  SceneObject* object = Engine::Instance().Scenes().FindObject(name);
  return object ? object->GetComponent<Camera>() : nullptr;
}

}  // namespace engine
