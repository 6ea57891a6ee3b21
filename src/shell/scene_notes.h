#pragma once

#include <memory>

#include "engine/component.h"

// Carries notes for scene authors; it removes itself when created.
class SceneNotes : public engine::Component {
public:
  void Awake() override { Destroy(); }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<SceneNotes>(); }
};
