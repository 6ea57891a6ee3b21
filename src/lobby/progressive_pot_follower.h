#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

class State;

// Beside the progressive jackpots on the start-up object: builds the catalog's pots once the game
// menu is up, keeps the active pot on the game, denomination and keno picks on screen, and lets
// the rounds at the maximum bet feed it.
class ProgressivePotFollower : public engine::Component {
public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  engine::Routine StartUp();
  static void OnStateBegins(State* state);

  std::vector<engine::Subscription> subscriptions_;
};
