/*
 * Receives clip events by name and turns the one each component knows into a callback or a
 * switched-off animator; other names are ignored.
 */
#include "shell/animation_handler.h"

void AnimationHandler::TriggerAnimation() {
  if (auto* animator = GetComponent<engine::Animator>()) animator->SetTrigger("doPlay");
}

void AnimationHandler::AnimationCease() {
  // The callback is optional, and calling an empty std::function would throw.
  if (OnAnimationComplete) OnAnimationComplete();
}

void AnimationHandler::OnAnimationEvent(const std::string& function, const std::string&) {
  if (function == "AnimationCease") AnimationCease();
}

void EndAnimation::DisableAnimator() {
  if (animator) animator->SetEnabled(false);
}

void EndAnimation::OnAnimationEvent(const std::string& function, const std::string&) {
  if (function == "DisableAnimator") DisableAnimator();
}
