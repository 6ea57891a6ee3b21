#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Texture;

// A named picture; the size (in pixels) is its native size, used as an image's preferred size.
struct Sprite {
  std::string name;
  Vector2 size{};
  std::string path;  // file it was read from, when any
  // The texture it shows, when made from one (a downloaded picture), with its pivot and scale.
  std::shared_ptr<const Texture> texture{};
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;

  static std::shared_ptr<Sprite> Named(std::string name, Vector2 size = {}) {
    return std::make_shared<Sprite>(Sprite{std::move(name), size, {}, {}, {0.5f, 0.5f}, 100});
  }
};

// A picture without sprite slicing (raw images, render targets). pixels, when present, are
// RGBA8 rows from the top, width x height x 4 bytes; a render target or a packaged texture
// that was never decoded has none.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels{};

  bool HasPixels() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height * 4;
  }
};

}  // namespace engine
