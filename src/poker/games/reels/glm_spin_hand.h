#pragma once

#include "poker/games/reels/spin_hand.h"

// A Glintmark reel hand: in a bonus round its reels land on masked copies of the dealt cards
// (the hand keeps the real ones), and every played line is paid at the round multiplier.
class GLMSpinHand : public SpinHand {
public:
  void StartDealSpin(int index, CardPtr card) override;
  // One entry per played line, each the round multiplier.
  std::vector<int> GetMultipliers() const override;
};
