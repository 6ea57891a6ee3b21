/*
 * Switches off the listed states whenever the panel opens, then begins the machine afresh.
 */
#include "poker/round/double_up_state_manager.h"

#include "engine/scene_object.h"

void DoubleUpStateManager::OnEnable() {
  for (State* state : gameStates)
    if (state) state->Object().SetActive(false);
  ResetStateInfo();
  BeginNextState();
}

void DoubleUpStateManager::OnDestroy() {
  if (doubleUpInstance_ == this) doubleUpInstance_ = nullptr;
}
