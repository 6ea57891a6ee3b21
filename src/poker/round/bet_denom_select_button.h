#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"

class BetDenomSelectDialog;

// One denomination offered by the chooser.
class BetDenomSelectButton : public engine::Component {
public:
  // Scene data: coins per credit, and the chooser that holds the button.
  std::int32_t bet = 1;
  BetDenomSelectDialog* betDenomSelectDialog = nullptr;

  void Start() override;
  // The chooser stores the denomination and closes.
  void OnPress();

private:
  engine::Subscription click_;
};
