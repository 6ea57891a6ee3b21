#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/event.h"

// Opens a dialog when the button on its object is pressed; what it opens is set by the scene.
class DialogButton : public engine::Component {
public:
  std::function<void()> open;

  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<engine::Component> Clone() const override;

private:
  engine::Subscription click_;
};
