#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class SceneObject;
}

namespace scenes {

// Binds the button on its own object to a handler the scene names, for handlers their owners
// leave for the scene to bind. Listens while enabled.
class ButtonBinding : public engine::Component {
public:
  std::function<void()> onClick;

  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Subscription click_;
};

// Each time its own object is enabled, shows its target only while the condition holds: a menu
// entry that makes sense only after an earlier step.
class ShownWhen : public engine::Component {
public:
  engine::SceneObject* target = nullptr;
  std::function<bool()> condition;

  void OnEnable() override;
};

}  // namespace scenes
