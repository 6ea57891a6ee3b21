#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct Sprite;

// Pictures a screen shows only later (the card faces a deal brings), handed to the decoder that
// the window installs, which reads them in over the next frames: the frame that first shows one
// then only draws it. Without a decoder (headless) a request does nothing. Main thread only.
class PicturePreload {
public:
  using Decoder = std::function<void(const std::vector<std::shared_ptr<const Sprite>>&)>;

  static void Request(const std::vector<std::shared_ptr<const Sprite>>& sprites);
  // None removes the decoder.
  static void Install(Decoder decoder);
};

}  // namespace engine
