#pragma once

#include "keno/engine/keno_bet_manager.h"

// Bet per card raises every card, those at 0 included; at the maximum the first change of a
// Pick state wraps to the increment, a later one leaves the card (or drops it to the increment
// with betOneResetsBetAtMax).
class MultiCardKenoBetManager : public KenoBetManager {
public:
  void IncreaseAllBets() override;
};
