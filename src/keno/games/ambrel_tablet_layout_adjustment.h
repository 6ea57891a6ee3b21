#pragma once

#include "engine/component.h"

namespace engine {
class HorizontalLayoutGroup;
}

// Narrower side padding of a row on a tablet; applied once when created, then removed.
class AmbrelTabletLayoutAdjustment : public engine::Component {
public:
  engine::HorizontalLayoutGroup* uiLayoutGroup = nullptr;

  void Awake() override;
};
