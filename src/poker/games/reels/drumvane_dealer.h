#pragma once

#include "poker/games/reels/spin_dealer.h"

// The Drumvane dealer: after the draw, and after a dealt top award (whose copied hands do not
// spin), the win animator presents every winning line before the round goes on.
class DrumvaneDealer : public SpinDealer {
public:
  engine::Routine OnDrawComplete() override;
  void HandleDealtTopAward() override;
  engine::Routine CycleWinAnimationsForTopAward();
};
