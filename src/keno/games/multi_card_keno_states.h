#pragma once

#include "keno/engine/keno_states.h"

// Pick of the multi-card screen: leaving it ends the win-card cycle, even when the start is refused.
class MultiCardPick : public State::Pick {
public:
  bool OnStop() override;
};

// Rollup of the multi-card screen: leaving it after a win starts the win-card cycle.
class MultiCardRollup : public State::Rollup {
public:
  bool OnStop() override;
};
