#pragma once

#include "engine/component.h"

namespace engine {
class SceneObject;
}

// Shows the upgrade message on the contest screen when the app is older than the version the
// contests require (a remote setting). Never hides it again.
class UpgradeAppContest : public engine::Component {
public:
  engine::SceneObject* background = nullptr;
  engine::SceneObject* needUpgradeMessage = nullptr;

  void Start() override;
};
