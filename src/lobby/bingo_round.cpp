/*
 * Runs each base step first, then bets the maximum or saves.
 */
#include "lobby/bingo_round.h"

#include "lobby/bingo_manager.h"

namespace Bellquist {

void BellquistBetManager::Initialise() {
  SplitBetManager::Initialise();
  // The qualified call bypasses this class's own empty BetMax.
  SplitBetManager::BetMax();
}

void BellquistIdle::OnStart() {
  Idle::OnStart();
  BellquistManager::Save();
}

}  // namespace Bellquist
