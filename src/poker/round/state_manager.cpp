/*
 * Moves a screen from state to state. A transition asks the current state to stop and hides it,
 * records and shows the next one, calls its OnStart and then announces whichever state is current.
 * OnStart and OnStop may begin transitions themselves, so each works on a copy of the record.
 */
#include "poker/round/state_manager.h"

#include <fmt/format.h>

#include "engine/scene_object.h"
#include "engine/type_name.h"
#include "shell/log_manager.h"

namespace {

void ShowState(State* state, bool visible) {
  if (state) state->Object().SetActive(visible);
}

}  // namespace

void StateManager::CurrentStateInfo::BeginState() const {
  if (state_) state_->OnStart();
}

bool StateManager::CurrentStateInfo::CompleteState() const {
  return state_ ? state_->OnStop() : true;
}

void StateManager::Awake() {
  PublishInstance();
  for (State* state : gameStates) ShowState(state, false);
}

void StateManager::OnDestroy() {
  // A manager that is no longer the published one must not clear its successor's pointer.
  if (instance_ == this) instance_ = nullptr;
}

bool StateManager::CompleteState() {
  if (!stateInfo_) return true;
  // Copied: OnStop may itself move the machine and replace the record.
  const CurrentStateInfo current = *stateInfo_;
  const bool agreed = current.CompleteState();
  if (agreed) ShowState(current.State(), false);
  return agreed;
}

void StateManager::BeginNextState() {
  if (stateInfo_ && !CompleteState()) return;
  stateInfo_ = GetNextState(GetNextStateIndex());
  const CurrentStateInfo begun = *stateInfo_;
  // The state is recorded and shown before OnStart, so code inside OnStart already sees it as
  // current and can move on from it.
  ShowState(begun.State(), true);
  begun.BeginState();
  Announce();
}

State* StateManager::BeginChosenState(State* chosen) {
  if (stateInfo_ && !CompleteState()) return nullptr;
  // BeginState passes a pointer taken from this same list, so the search finds it; a state listed
  // twice gets its first position.
  std::int32_t position = 0;
  for (std::size_t i = 0; i < gameStates.size(); ++i) {
    if (gameStates[i] == chosen) {
      position = static_cast<std::int32_t>(i);
      break;
    }
  }
  stateInfo_ = GetNextState(position);
  const CurrentStateInfo begun = *stateInfo_;
  ShowState(begun.State(), true);
  begun.BeginState();
  Announce();
  // Differs from the chosen state when that state's OnStart moved on.
  return ActiveState();
}

std::int32_t StateManager::GetNextStateIndex() const {
  if (!stateInfo_) return 0;
  const std::int32_t next = stateInfo_->StateIndex() + 1;
  // With three states, index 2 is followed by 0.
  return next >= static_cast<std::int32_t>(gameStates.size()) ? 0 : next;
}

// An index outside the list gives a record with a null state, which starts nothing and agrees to
// stop.
StateManager::CurrentStateInfo StateManager::GetNextState(std::int32_t stateIndex) const {
  State* state = stateIndex >= 0 && stateIndex < static_cast<std::int32_t>(gameStates.size())
                     ? gameStates[static_cast<std::size_t>(stateIndex)]
                     : nullptr;
  return CurrentStateInfo(state, stateIndex);
}

void StateManager::Announce() const {
  // The state current after OnStart: an OnStart that moved on announces the later state.
  if (stateBegins.HasSubscribers() && ActiveState()) stateBegins.Raise(ActiveState());
}

void StateManager::LogStateNotFound(const std::type_info& type) {
  LogManager::Log(fmt::format("State not found: {0}", engine::TypeName(type)));
}
