#pragma once

#include <cstdint>
#include <memory>

#include "engine/component.h"
#include "engine/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A hand's bet marker: the bet and a circle that tells a split bet apart.
class BetIndicator : public engine::Component {
public:
  engine::Text* betLabel = nullptr;
  std::shared_ptr<const engine::Sprite> nonSplitBetCircle;
  std::shared_ptr<const engine::Sprite> splitBetCircle;
  // The image on the same object, found at creation; may be null.
  engine::Image* betCircle = nullptr;

  void Awake() override;
  virtual void SetBet(std::int32_t bet, bool isSplit);
};
