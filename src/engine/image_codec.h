#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/sprite.h"

namespace engine {

// PNG and JPEG pictures to and from textures with RGBA8 pixels. Anything else, a picture over
// the limits, or a broken file decodes to none, so untrusted downloads cannot exhaust memory.
class ImageCodec {
public:
  struct Limits {
    std::size_t maxBytes = 16u << 20;
    int maxWidth = 8192;
    int maxHeight = 8192;
    std::size_t maxPixels = 16u << 20;
  };

  static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes, const Limits& limits);
  static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> bytes) { return Decode(bytes, Limits{}); }
  // Empty when the texture has no pixels or encoding fails.
  static std::vector<std::uint8_t> EncodePng(const Texture& texture);

  static bool LooksLikePng(std::span<const std::uint8_t> bytes);
  static bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
