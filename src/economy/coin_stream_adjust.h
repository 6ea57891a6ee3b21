#pragma once

#include "engine/component.h"

namespace engine {
class SceneObject;
}

// Moves the coin-stream effect over when the rewarded-video button beside it is hidden.
class CoinStreamAdjust : public engine::Component {
public:
  engine::SceneObject* videoRewardBtn = nullptr;
  engine::SceneObject* coinStream = nullptr;
  engine::SceneObject* baseSparkle = nullptr;
  float streamAdjust = 0.0f;
  float baseSparkleAdjust = 0.0f;

  void Start() override;
};
