#pragma once

#include "engine/routine.h"
#include "poker/round/state.h"

// Offers the next double, or closes the game after a loss.
class WaitingForDeal : public State {
public:
  void OnStart() override;

private:
  engine::Routine Begin();
};
