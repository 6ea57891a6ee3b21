/*
 * Turns the round's state changes into a looping slide show. Two routines follow each other, a
 * one-second delay and then the endless panel loop, each with its own handle, and active marks the
 * whole span from the delay on. A state other than Pick, or disabling the component, goes through
 * StopDisplaying, which ends both.
 */
#include "keno/games/gorrow_bonus_information_display.h"

#include "engine/scene_object.h"
#include "keno/engine/keno_states.h"
#include "poker/round/state_manager.h"

void GorrowBonusInformationDisplay::OnEnable() {
  state_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void GorrowBonusInformationDisplay::OnDisable() {
  state_.Reset();
  StopDisplaying();
}

void GorrowBonusInformationDisplay::OnStateBegins(State* state) {
  if (dynamic_cast<State::Pick*>(state))
    StartDisplaying();
  else
    StopDisplaying();
}

void GorrowBonusInformationDisplay::StartDisplaying() {
  // During the first second displayRoutine is still empty, so only active keeps a second call from
  // starting another delay.
  if (active || displayRoutine.Running() || !IsActiveAndEnabled()) return;
  active = true;
  startRoutine_ = StartRoutine(WaitForOneSecond([this] { displayRoutine = StartRoutine(ShowThenHide(), "ShowThenHide"); }));
}

void GorrowBonusInformationDisplay::StopDisplaying() {
  EnableAllDisplays(false);
  active = false;
  // Either the delay or the loop may be live, so both are stopped; a delay left running would
  // start the loop after the Pick state has ended.
  StopRoutine(startRoutine_);
  StopRoutine(displayRoutine);
  startRoutine_ = {};
  displayRoutine = {};
}

void GorrowBonusInformationDisplay::EnableAllDisplays(bool on) {
  for (engine::SceneObject* panel : informationDisplays)
    if (panel) panel->SetActive(on);
}

// With three panels the reads give 0, 1, 2, 0. StopDisplaying leaves the position alone, so the
// next Pick state goes on with the following panel. An empty list yields 0, so the caller must
// check the range.
int GorrowBonusInformationDisplay::ActiveObjectIndex() {
  const int index = activeObjectIndex;
  ++activeObjectIndex;
  if (activeObjectIndex >= static_cast<int>(informationDisplays.size())) activeObjectIndex = 0;
  return index;
}

engine::Routine GorrowBonusInformationDisplay::WaitForOneSecond(std::function<void()> callback) {
  co_await engine::Seconds(waitOneSecond);
  if (callback) callback();
}

engine::Routine GorrowBonusInformationDisplay::ShowThenHide() {
  // One loop in place of a fresh routine per panel: the same panels, one handle to stop.
  while (true) {
    EnableAllDisplays(false);
    co_await engine::Seconds(timeBetweenFlashes);
    const int index = ActiveObjectIndex();
    if (index < static_cast<int>(informationDisplays.size()) && informationDisplays[static_cast<std::size_t>(index)])
      informationDisplays[static_cast<std::size_t>(index)]->SetActive(true);
    co_await engine::Seconds(timeBetweenFlashes);
  }
}
