#pragma once

#include <cstdint>

#include "engine/event.h"
#include "poker/core/paytable.h"
#include "poker/round/message_switcher.h"

class State;

// The reel games' strip: its last message joins the cycle only once a game has been played.
class SpinMessageSwitcher : public MessageSwitcher {
public:
  // At least two messages.
  bool hasPlayedGame = false;
  // Idle starts since creation; the first is the screen's opening, not a played game.
  std::int32_t idleCount = 0;

  void OnEnable() override;
  void OnDisable() override;
  engine::Routine SwitchingRoutine() override;
  void StateBegins(State* state);
  void OnGameTypeChanged(Paytable::FamilyType familyType);

private:
  engine::Subscription stateBegins_, gameTypeChanged_;
};
