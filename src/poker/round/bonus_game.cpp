#include "poker/round/bonus_game.h"

#include "poker/round/state_manager.h"

void BonusGame::OnStart() {
  StateManager* machine = StateManager::_instance();
  // Outside bonus mode the slot is passed through on the way to Idle.
  if (machine && !machine->isBonusGame) machine->BeginNextState();
}

bool BonusGame::OnStop() { return true; }
