#pragma once

#include <memory>
#include <string>

#include "engine/graphic.h"
#include "engine/layout_source.h"
#include "engine/sprite.h"

namespace engine {

class Image : public Graphic, public LayoutSource {
public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  bool preserveAspect = false;

  // "" without a sprite.
  const std::string& SpriteName() const;
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  // Sets the rectangle's size to the sprite's native size.
  void SetNativeSize();

  float MinSize(Axis) const override { return 0.0f; }
  float PreferredSize(Axis axis) const override;
  float FlexibleSize(Axis) const override { return -1.0f; }
  Image();
  Image(const Image&);
  Image& operator=(const Image&) = delete;
  ~Image() override;
  std::unique_ptr<Component> Clone() const override;

private:
  float fillAmount_ = 1.0f;
};

// Shows a texture (a render target, a downloaded picture) without sprite data.
class RawImage : public Graphic {
public:
  std::shared_ptr<const Texture> texture;
  Rectangle uvRect{0, 0, 1, 1};
  RawImage();
  RawImage(const RawImage&);
  RawImage& operator=(const RawImage&) = delete;
  ~RawImage() override;
  std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
