#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace engine {
class Image;
}

// Sweeps a sheen across a button every `repeatRate` seconds: from its start x to the mirrored x
// over 1.8 s, then back to where it started. No sweep runs while the component is disabled.
class ButtonSheen : public engine::Component {
public:
  engine::Image* sheen = nullptr;  // scene data, not owned
  float repeatRate = 5;

  static constexpr float kSweepSeconds = 1.8f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // One sweep; nothing unless the component is active and enabled.
  void animateSheen();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<ButtonSheen>(); }

  engine::Vector3 start{};
  engine::Tween sheenTween;

private:
  void Schedule(float firstDelay);
  void StopSweep();
  bool started_ = false;
};
