#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
}  // namespace engine

// Main thread only.
class QuitSetting : public engine::Component {
public:
  engine::Button* quitBtn = nullptr;  // optional
  void Awake() override;

private:
  engine::Subscription click_;
};
