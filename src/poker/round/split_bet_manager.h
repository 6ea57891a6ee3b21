#pragma once

#include "poker/round/bet_manager.h"

// Spreads coins over the hands one at a time.
class SplitBetManager : public BetManager {
public:
  void BetOne() override;
  void BetAllHands() override;
};
