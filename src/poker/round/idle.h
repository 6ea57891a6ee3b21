#pragma once

#include "poker/round/state.h"

// The betting phase: the panel takes bets until Deal; stopping checks and takes the bet.
class Idle : public State {
public:
  void OnStart() override;
  // Refuses without a covered bet (the out-of-coins dialog opens) or when a contest cannot deal.
  bool OnStop() override;

private:
  static void TakeBet(int totalBet, bool tutorial);
};
