#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/tween.h"

namespace engine {
class Image;
}

// A sparkle that grows, turns and shrinks: first `firstTime` seconds after it is enabled, then
// every `repeatInterval` seconds, each sparkle lasting `sparkeDuration`.
class SparkleAnimation : public engine::Component {
public:
  engine::Image* image = nullptr;  // scene data, not owned
  float firstTime = 3;
  float repeatInterval = 3;
  float sparkeDuration = 2;
  float targetScale = 1;

  void OnEnable() override;
  void OnDisable() override { StopSparkling(); }
  void OnDestroy() override { StopSparkling(); }
  // One sparkle; nothing unless the component is active and enabled and has its image.
  void Animate();
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<SparkleAnimation>(); }

  engine::Vector3 startScale{}, startRotation{}, startPosition{};
  engine::Tween tween;  // the running sequence, or empty

private:
  void StopSparkling();
};
