#pragma once

#include <memory>

#include "engine/component.h"

namespace engine {
class RectTransform;
}

// Turns its object about the z axis; negative speeds turn clockwise.
class LoadingSpinner : public engine::Component {
public:
  float rotateSpeed = -250;  // degrees a second

  void Start() override;
  void Update() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<LoadingSpinner>(); }

private:
  engine::RectTransform* rectComponent = nullptr;
};
