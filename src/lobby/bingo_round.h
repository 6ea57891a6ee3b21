#pragma once

#include "poker/round/idle.h"
#include "poker/round/split_bet_manager.h"

namespace Bellquist {

// Always bets the maximum: the bet buttons change nothing.
class BellquistBetManager : public SplitBetManager {
public:
  void Initialise() override;
  void BetOne() override {}
  void BetMax() override {}
};

// Saves the card at the start of every idle phase.
class BellquistIdle : public Idle {
public:
  void OnStart() override;
};

}  // namespace Bellquist
