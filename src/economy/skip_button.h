#pragma once

#include "engine/component.h"
#include "engine/event.h"

// Sits on a button; every click raises the class-wide OnSkipPressed, which the wheels and the
// daily bonus listen to.
class SkipButton : public engine::Component {
public:
  static engine::Event<>& OnSkipPressed();

  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Subscription click_;
};
