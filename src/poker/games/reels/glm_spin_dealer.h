#pragma once

#include "poker/games/reels/spin_dealer.h"

// The Glintmark reel game's dealer: draws the round multiplier before the reels deal, and lets a
// dealt top award wait for the bonus animation in the Hold state before it is held and paid.
class GLMSpinDealer : public SpinDealer {
public:
  engine::Routine DealHands() override;
  void HandleDealtTopAward() override;

private:
  engine::Routine PayDealtTopAwardAfterAnimation();
};
