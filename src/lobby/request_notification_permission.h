#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
}  // namespace engine

// Asks for the notification permission; gone once it is granted.
class RequestNotificationPermission : public engine::Component {
public:
  engine::Button* btn = nullptr;
  void Awake() override;
  void Pressed();

private:
  // The answer may come after the page is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  engine::Subscription click_;
};
