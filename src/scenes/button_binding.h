#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/event.h"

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

}  // namespace scenes
