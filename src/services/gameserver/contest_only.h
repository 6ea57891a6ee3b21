#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
}

// Shows an object only while a contest session is current; re-checks when the game menu closes.
class ContestOnly : public engine::Component {
public:
  // Its own object when unset.
  engine::SceneObject* contestOnlyObj = nullptr;

  void OnEnable() override;
  void OnDisable() override;

protected:
  engine::SceneObject& Target();

private:
  engine::Subscription menuState_;
};
