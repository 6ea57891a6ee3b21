#pragma once

#include <memory>
#include <optional>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/sprite.h"

namespace engine {

// An orthographic camera. Viewport points run 0..1 over its pixel rectangle (origin lower-left);
// screen points are pixels. With a render target it draws into that texture instead of the screen,
// and its pixel rectangle is the texture's size.
class Camera : public Component {
public:
  // Half the visible world height, in world units.
  float orthographicSize = 540;
  Vector3 position{960, 540, -10};
  std::shared_ptr<Texture> targetTexture;
  // The part of the screen it draws to; the whole screen unless set.
  std::optional<Rectangle> pixelRectOverride;

  Rectangle PixelRect() const;
  float Aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // The camera on the object of that name in the loaded scenes, or none.
  static Camera* FindOnObjectNamed(std::string_view name);

  std::unique_ptr<Component> Clone() const override { return CloneAs<Camera>(); }
};

// A box in the owner's local space: the size of the object's extent and its centre. Data only.
class BoxCollider : public Component {
public:
  Vector3 center{};
  Vector3 size{1, 1, 1};
  std::unique_ptr<Component> Clone() const override { return CloneAs<BoxCollider>(); }
};

}  // namespace engine
