/*
 * Caches the animator in Awake, then lets load-state events switch it on and off.
 */
#include "shell/play_animator_when_loading.h"

#include "engine/animator.h"
#include "shell/loading.h"

void PlayAnimatorWhenLoading::Awake() { animator_ = GetComponent<engine::Animator>(); }

void PlayAnimatorWhenLoading::OnEnable() {
  // The callback captures this, so OnDisable must drop the subscription.
  loadState_ = Loading::OnLoadStateChange().Subscribe([this](bool loading) {
    if (animator_) animator_->SetEnabled(loading);
  });
}
