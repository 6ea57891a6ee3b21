#pragma once

#include "poker/round/state.h"

namespace DoubleUp::States {

// Deals the dealer's card on a fresh hand and moves straight on to the pick.
class Deal : public ::State {
public:
  void OnStart() override;
};

}  // namespace DoubleUp::States
