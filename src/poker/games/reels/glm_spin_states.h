#pragma once

#include "engine/routine.h"
#include "poker/games/reels/spin_states.h"
#include "poker/round/hold.h"

// The Glintmark reel game's round states: the deal resets the multiplier, the hold starts the
// bonus animation and waits for it before the player may hold, the draw hides the hold hint,
// and the roll-up brings the logo and the last round's stats back.
class GLMSpinDeal : public SpinDealState {
public:
  void OnStart() override;
};

class GLMSpinHold : public Hold {
public:
  void OnStart() override;

private:
  engine::Routine StartHoldingAfterAnimation();
};

class GLMSpinDrawState : public SpinDrawState {
public:
  void OnStart() override;
};

class GLMRollup : public SpinRollupState {
public:
  void OnStart() override;
};
