#pragma once

#include "engine/component.h"

// Bobs between -2 and +2 along the up direction and turns 90 degrees a second about each axis.
class DemoCube : public engine::Component {
public:
  void Update() override;
};
