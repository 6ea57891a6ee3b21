#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

// The eight-card logo: it animates, with one sound as it starts, while every card has a bet,
// and shows its still picture otherwise.
class EightCardLogoAnimator : public engine::Component {
public:
  engine::Animator* logoAnimator = nullptr;
  engine::Image* logoImage = nullptr;
  std::shared_ptr<const engine::Sprite> inactiveLogo;
  bool bonusLogoActive = false;

  // Finds the animator and the image on its object; the animator starts off.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBetChanged();

private:
  engine::Subscription betChanged_;
};
