#pragma once

#include "engine/component.h"

// A developer object that removes itself as soon as it is enabled.
class PickEnabler : public engine::Component {
public:
  void OnEnable() override;
};
