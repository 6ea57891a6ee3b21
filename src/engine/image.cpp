/*
 * Gives the graphic components their opacity, fill amount and sprite-based sizes. Native and
 * preferred size both read the sprite's size, so an image without a sprite prefers 0 on both axes
 * and SetNativeSize leaves its rectangle alone.
 */
#include "engine/image.h"

#include <algorithm>

#include "engine/canvas_group.h"
#include "engine/scene_object.h"

namespace engine {

Graphic::Graphic() = default;
Graphic::Graphic(const Graphic&) = default;
Graphic::~Graphic() = default;

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::AlphaOf(Object()); }

Image::Image() = default;
Image::Image(const Image&) = default;
Image::~Image() = default;
std::unique_ptr<Component> Image::Clone() const { return CloneAs<Image>(); }

RawImage::RawImage() = default;
RawImage::RawImage(const RawImage&) = default;
RawImage::~RawImage() = default;
std::unique_ptr<Component> RawImage::Clone() const { return CloneAs<RawImage>(); }

const std::string& Image::SpriteName() const {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string empty;
  return sprite ? sprite->name : empty;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite) return;
  // An object without a rectangle is left unchanged.
  if (auto* rect = Object().Rect()) {
    rect->SetSizeWithCurrentAnchors(Axis::Horizontal, sprite->size.x);
    rect->SetSizeWithCurrentAnchors(Axis::Vertical, sprite->size.y);
  }
}

float Image::PreferredSize(Axis axis) const {
  if (!sprite) return 0.0f;
  return axis == Axis::Horizontal ? sprite->size.x : sprite->size.y;
}

}  // namespace engine
