/*
 * Decides on enabling whether a feature stays, and leaves the way of removing it to four small
 * subclasses that destroy or disable an object or a component.
 */
#include "shell/platform_dependent_feature.h"

#include <algorithm>

#include "engine/scene_object.h"

void PlatformDependentFeature::OnEnable() {
  // An empty list matches no platform, so the feature is then taken away.
  if (std::ranges::find(featureEnabledPlatforms, kBuildPlatform) != featureEnabledPlatforms.end()) {
    Destroy();
    return;
  }
  PerformInvalidFeatureAction();
}

void DestroyObjectWhenPlatformInvalid::PerformInvalidFeatureAction() {
  if (target) target->Destroy();
}

void DestroyComponentWhenPlatformInvalid::PerformInvalidFeatureAction() {
  if (behaviour) behaviour->Destroy();
}

void DisableObjectWhenPlatformInvalid::PerformInvalidFeatureAction() {
  if (target) target->SetActive(false);
}

void DisableComponentWhenPlatformInvalid::PerformInvalidFeatureAction() {
  if (target) target->SetEnabled(false);
}
