#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {
class RectTransform;
}

// Moves its object back and forth between two points, one way in 1 / speed seconds.
class PingPongMove : public engine::Component {
public:
  // The end points (scene data, not owned).
  engine::RectTransform* a = nullptr;
  engine::RectTransform* b = nullptr;
  float speed = 1;
  // Turns the object half round about the vertical axis while it moves towards -x.
  bool faceMovementDirection = false;

  void Start() override;
  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<PingPongMove>(); }

  engine::Vector3 lastPos{};
};
