#pragma once

#include "engine/component.h"

// The open button of the card-pick panel. It removes its own object when the screen starts, so
// the panel cannot be opened from an ordinary screen.
class PickButton : public engine::Component {
public:
  void Start() override;
};
