#pragma once

#include "engine/component.h"

namespace engine {
class VerticalLayoutGroup;
}

// Gives the phone layout of a poker screen the bottom margin phone screens need.
class PokerMobileLayoutManager : public engine::Component {
public:
  static constexpr int BottomPadding = 32;

  // Scene data; optional, not owned.
  engine::VerticalLayoutGroup* contentVerticalLayoutGroup = nullptr;

  void Awake() override;
};
