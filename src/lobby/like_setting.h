#pragma once

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Button;
}  // namespace engine

// Opens the configured social page.
class LikeSetting : public engine::Component {
public:
  engine::Button* likeBtn = nullptr;
  void Awake() override;

private:
  engine::Subscription click_;
};
