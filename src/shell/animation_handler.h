#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/component.h"

// Bridges an animator clip to code: TriggerAnimation plays it, and the clip's closing event
// "AnimationCease" calls OnAnimationComplete.
class AnimationHandler : public engine::Component, public engine::AnimationEventReceiver {
public:
  std::function<void()> OnAnimationComplete;

  void TriggerAnimation();
  void AnimationCease();
  void OnAnimationEvent(const std::string& function, const std::string& argument) override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<AnimationHandler>(); }
};

// Freezes an animator on its last pose when the clip's event "DisableAnimator" fires.
class EndAnimation : public engine::Component, public engine::AnimationEventReceiver {
public:
  void Awake() override { animator = GetComponent<engine::Animator>(); }
  void DisableAnimator();
  void OnAnimationEvent(const std::string& function, const std::string& argument) override;
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<EndAnimation>(); }

  engine::Animator* animator = nullptr;
};
