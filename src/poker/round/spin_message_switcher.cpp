/*
 * Cycles the strip's messages and holds the last one back until a second idle start shows that a
 * game was played. A change of game type holds it back again.
 */
#include "poker/round/spin_message_switcher.h"

#include "poker/core/paytable_controller.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"

void SpinMessageSwitcher::OnEnable() {
  MessageSwitcher::OnEnable();
  gameTypeChanged_ = PaytableController::onGameTypeChanged.Subscribe(
      [this](Paytable::FamilyType familyType) { OnGameTypeChanged(familyType); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { StateBegins(state); });
}

void SpinMessageSwitcher::OnDisable() {
  MessageSwitcher::OnDisable();
  gameTypeChanged_.Reset();
  stateBegins_.Reset();
}

engine::Routine SpinMessageSwitcher::SwitchingRoutine() {
  co_await engine::NextFrame();
  // Passing a callback lets the count follow hasPlayedGame: three messages give 2 before a game
  // and 3 after. The empty check keeps size minus one from wrapping around.
  co_await Cycle([this]() -> std::size_t {
    if (Messages.empty()) return 0;
    return hasPlayedGame ? Messages.size() : Messages.size() - 1;
  });
}

void SpinMessageSwitcher::StateBegins(State* state) {
  if (!dynamic_cast<Idle*>(state)) return;
  ++idleCount;
  if (idleCount > 1) hasPlayedGame = true;
}

void SpinMessageSwitcher::OnGameTypeChanged(Paytable::FamilyType) { hasPlayedGame = false; }
