#pragma once

#include <memory>

#include "engine/component.h"

namespace engine {
class CanvasGroup;
}

// An overlay shown while the device is offline, checked at the scene's start and every second.
class SetCanvasGroupVisibilityForConnection : public engine::Component {
public:
  engine::CanvasGroup* referenceGroup = nullptr;  // scene data, not owned

  static constexpr float kCheckSeconds = 1.0f;

  void Start() override;
  void OnEnable() override;
  void Check();
  std::unique_ptr<engine::Component> Clone() const override {
    return CloneAs<SetCanvasGroupVisibilityForConnection>();
  }

private:
  bool started_ = false;
};
