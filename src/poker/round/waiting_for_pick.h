#pragma once

#include "poker/round/state.h"

// Waits for the player's card click (DoubleUpDealer::OnCardClicked).
class WaitingForPick : public State {
public:
  void OnStart() override;
};
