#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// A number in picture digits, left to right over a fixed row of digit images.
class AmbrelSpriteNumbers : public engine::Component {
public:
  using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

  // Scene data: the digit images, and the ten digit pictures by digit.
  std::vector<engine::Image*> numbers;
  Sprites numberSprites;

  // Every digit image reset to 0 and hidden; 0 with hideZero shows nothing, otherwise the
  // value's digits on the first images.
  void DisplayNumber(std::int64_t value, bool hideZero);

  // The digits of value on the first images, the rest hidden. A number longer than the row
  // shows the largest that fits (logged); a negative one shows 0.
  static void ShowDigits(const std::vector<engine::Image*>& images, const Sprites& sprites, std::int64_t value);
  static void HideDigits(const std::vector<engine::Image*>& images, const Sprites& sprites);
};
