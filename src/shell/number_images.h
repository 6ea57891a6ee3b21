#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/sprite.h"

namespace engine {
class Image;
}

// A number drawn with one digit image per slot.
class NumberImages : public engine::Component {
public:
  // The sprite for digit d sits at index d.
  std::vector<std::shared_ptr<const engine::Sprite>> sprites;
  // The digit slots, most significant first.
  std::vector<engine::Image*> images;

  // Fills the slots from the first with the decimal digits; surplus slots, a minus sign and a
  // digit without a sprite hide their slot. Digits beyond the last slot are not shown.
  void SetToNumber(std::int32_t number);
};
