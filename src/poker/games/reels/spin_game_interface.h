#pragma once

#include "poker/round/game_interface.h"

// The reel games' panel: a jam press stops the spinning reels; the bet meter shows the total
// line bet.
class SpinGameInterface : public GameInterface {
public:
  // By the active state: stops every reel of a deal or draw, or completes the roll-up's counters.
  void JamPressed() override;
  void ActivateTutorial() override;
  void DeactivateTutorial() override;
  void SetBetCounter() override;
  void SetSpeedButtonPosition() override {}

  // The buy button and the denomination button.
  void SetButtonsActive(bool active);
};
