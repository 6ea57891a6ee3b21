#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"

namespace engine {
class SceneObject;
}

// A feature offered only on some platforms. Each time it is enabled: on a listed platform the
// component removes itself and the feature stays; elsewhere it takes the feature away.
class PlatformDependentFeature : public engine::Component {
public:
  enum class Platform { Ios = 0, Android = 1, Amazon = 2 };
  // The platform this app is built for.
  static constexpr Platform kBuildPlatform = Platform::Android;

  std::vector<Platform> featureEnabledPlatforms;

  void OnEnable() override;

protected:
  virtual void PerformInvalidFeatureAction() = 0;
};

class DestroyObjectWhenPlatformInvalid : public PlatformDependentFeature {
public:
  engine::SceneObject* target = nullptr;  // scene data, not owned
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<DestroyObjectWhenPlatformInvalid>(); }

protected:
  void PerformInvalidFeatureAction() override;
};

class DestroyComponentWhenPlatformInvalid : public PlatformDependentFeature {
public:
  engine::Component* behaviour = nullptr;  // scene data, not owned
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<DestroyComponentWhenPlatformInvalid>(); }

protected:
  void PerformInvalidFeatureAction() override;
};

class DisableObjectWhenPlatformInvalid : public PlatformDependentFeature {
public:
  engine::SceneObject* target = nullptr;  // scene data, not owned
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<DisableObjectWhenPlatformInvalid>(); }

protected:
  void PerformInvalidFeatureAction() override;
};

class DisableComponentWhenPlatformInvalid : public PlatformDependentFeature {
public:
  engine::Component* target = nullptr;  // scene data, not owned
  std::unique_ptr<engine::Component> Clone() const override { return CloneAs<DisableComponentWhenPlatformInvalid>(); }

protected:
  void PerformInvalidFeatureAction() override;
};
