#pragma once

#include "poker/round/state.h"

namespace States {

// Counts the hand and has the dealer shuffle and deal; the dealer moves the round on.
class Deal : public ::State {
public:
  void OnStart() override;
  bool OnStop() override;
};

}  // namespace States
