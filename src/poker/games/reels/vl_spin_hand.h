#pragma once

#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand.h"

class VLMultiplierQueue;

// A Varnel reel hand: each pay line is paid at its own current next-hand multiplier.
class VLSpinHand : public SpinHand {
public:
  void Awake() override;
  // The queue's current multipliers, one per pay line, at the whole maximum bet; else ones.
  std::vector<int> GetMultipliers() const override;

private:
  VLMultiplierQueue* _multiplierQueue = nullptr;
};

// The Varnel reel game's dealer: the reel dealer as it is.
class VLSpinDealer : public SpinDealer {};
