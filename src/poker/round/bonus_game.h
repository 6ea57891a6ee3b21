#pragma once

#include "poker/round/state.h"

// The double-up slot: passed straight through unless the round is in bonus mode, when the
// round waits here while the double-up game runs on its own machine.
class BonusGame : public State {
public:
  void OnStart() override;
  bool OnStop() override;
};
