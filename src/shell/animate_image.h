#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/sprite.h"

namespace engine {
class Image;
}

// Cycles its object's image through a list of pictures at `speed` pictures a second, from the
// scene's start, resting `delay` seconds on the last picture between loops.
class AnimateImage : public engine::Component {
public:
  std::vector<std::shared_ptr<const engine::Sprite>> animatedImages;
  int speed = 24;
  int delay = 0;

  void Start() override;
  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<AnimateImage>(); }

  double initializationTime = 0;
  double timeSinceInitialization = 0;

private:
  engine::Routine Frames();
  engine::Image* image_ = nullptr;
};
