#pragma once

#include <memory>
#include <string>

#include "engine/geometry.h"

namespace engine {

// A named picture; the size (in pixels) is its native size, used as an image's preferred size.
struct Sprite {
  std::string name;
  Vector2 size{};
  std::string path;  // file it was read from, when any

  static std::shared_ptr<Sprite> Named(std::string name, Vector2 size = {}) {
    return std::make_shared<Sprite>(Sprite{std::move(name), size, {}});
  }
};

// A picture without sprite slicing (raw images, render targets).
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace engine
