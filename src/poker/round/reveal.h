#pragma once

#include "poker/round/state.h"

// Turns up the remaining cards; its stop decides the round.
class Reveal : public State {
public:
  void OnStart() override;
  bool OnStop() override;
};
