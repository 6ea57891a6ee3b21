#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// A flip book on its object's image: speed pictures a second, by game time, looping.
class ScarabAnimate : public engine::Component {
public:
  // Scene data.
  std::vector<std::shared_ptr<const engine::Sprite>> animatedImages;
  int speed = 10;

  // The picture shown at that game time.
  std::size_t FrameAt(double seconds) const;

  void Start() override;
  void Update() override;

private:
  engine::Image* image_ = nullptr;
};
