#pragma once

#include "engine/component.h"

// Flips its own object's active flag from a button.
class ToggleObjectActive : public engine::Component {
public:
  void Toggle();
};
