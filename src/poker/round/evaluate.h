#pragma once

#include <vector>

#include "engine/routine.h"
#include "poker/core/card.h"
#include "poker/round/state.h"

// Prices every bet hand against the active paytable, one card interval apart, then moves on.
// The win is credited as soon as the last hand is priced; the roll-up only counts it up.
class Evaluate : public State {
public:
  void OnStart() override;

  engine::Routine EvaluateHands();
  // One card interval, read when the wait starts; no wait at an interval of 0.
  engine::Routine TimeUntilNextHand();
  int GetActiveHands() const;
  // Has the screen's roll-up credit the round now.
  static void PayRound();
  static std::vector<int> GetCardEvals(const std::vector<CardPtr>& cards);
};
