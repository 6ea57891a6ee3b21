#pragma once

#include "poker/round/state.h"

// Waits for the player's holds on the main hand and the Draw press.
class Hold : public State {
public:
  void OnStart() override;
  // Refuses while the trainer rejects the holds.
  bool OnStop() override;
  // Only the main hand takes input; the others follow through the dealer.
  void EnableHoldingOnHands(bool canHold);
};
