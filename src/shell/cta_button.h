#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/tween.h"

namespace engine {
class Button;
}

// A call-to-action pulse: every `interval` seconds the button dips to `originalScalepunchScale`
// and springs back. The pulse pauses while the component is disabled.
class CTAButton : public engine::Component {
public:
  engine::Button* button = nullptr;  // scene data, not owned
  float originalScalepunchScale = 0.98f;
  float growDuration = 0.4f;
  float shrinkDuration = 0.8f;
  float interval = 5;
  float intervalToStart = 1;  // not read

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<CTAButton>(); }

  engine::Tween sequence;  // the running pulse, or empty
};
