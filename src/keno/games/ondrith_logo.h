#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// The animated extra-ball badge: one picture sequence per card letter A-D, and S for a number
// that was the extra ball of more than one card.
class OndrithLogo : public engine::Component {
public:
  using Sequence = std::vector<std::shared_ptr<const engine::Sprite>>;

  // Scene data.
  Sequence animatedImagesA, animatedImagesB, animatedImagesC, animatedImagesD, animatedImagesS;
  // Pictures per second.
  int speed = 10;
  // 0 to 3: card A to D; any other value: S.
  int letter = 0;

  void Start() override;
  void Update() override;
  const Sequence& Current() const;

private:
  engine::Image* image_ = nullptr;
};

// Keeps its object on the x and y of another (the flying ball), with its own z.
class FollowOndrith : public engine::Component {
public:
  engine::Component* Ondrith = nullptr;

  void Update() override;
};
