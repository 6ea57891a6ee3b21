#pragma once

#include <cstdint>

#include "engine/component.h"

namespace engine {
class Image;
class Slider;
}

// The framework's loading panel: holds an amount for a tween to drive; nothing reads it and the
// bar does not follow it.
class KxLoadingUI : public engine::Component {
public:
  engine::Slider* progressBar = nullptr;
  engine::Image* background = nullptr;
  std::int32_t Amount = 0;

  virtual std::int32_t tweenedAmount() const { return Amount; }
  virtual void tweenedAmount(std::int32_t value) { Amount = value; }
  virtual void SetAmount(std::int32_t changedAmount) { tweenedAmount(changedAmount); }
};
