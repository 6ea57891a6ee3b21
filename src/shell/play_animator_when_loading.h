/*
 * Declares a component that listens to load-state changes from OnEnable until OnDisable.
 */
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Animator;
}

// Runs its object's animator only while a scene is loading.
class PlayAnimatorWhenLoading : public engine::Component {
public:
  PlayAnimatorWhenLoading() = default;
  // Copies the base part only: a clone starts with no animator and no subscription, and gets its
  // own in Awake and OnEnable.
  PlayAnimatorWhenLoading(const PlayAnimatorWhenLoading& other) : Component(other) {}
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { loadState_.Reset(); }
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<PlayAnimatorWhenLoading>(); }

private:
  engine::Animator* animator_ = nullptr;
  engine::Subscription loadState_;
};
