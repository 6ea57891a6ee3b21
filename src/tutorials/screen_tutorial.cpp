#include "tutorials/screen_tutorial.h"

#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_states.h"
#include "lobby/screen_tutorial_starter.h"
#include "poker/round/game_interface.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"
#include "tutorials/keno_tutorial.h"

namespace {

// A tutorial started mid-round would script over a hand or draw already under way.
template <typename RestState>
bool RoundAtRest() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<const RestState*>(machine->ActiveState());
}

}  // namespace

namespace ScreenTutorial {

bool CanStart() {
  if (KenoGameInterface::Instance())
    return !KenoTutorial::IsActive() && KenoTutorial::SceneHasTutorial() && RoundAtRest<State::Pick>();
  const GameInterface* poker = GameInterface::_instance();
  return poker && poker->tutorial && !poker->tutorialActive && RoundAtRest<Idle>();
}

bool Start(std::string& error) {
  if (KenoGameInterface::Instance()) {
    KenoTutorial::EnableTutorial();
    if (KenoTutorial::IsActive()) return true;
    error = "this keno screen has no tutorial";
    return false;
  }
  if (GameInterface* poker = GameInterface::_instance()) {
    // Without one the screen would only be marked as in its tutorial and stay so.
    if (!poker->tutorial) {
      error = "this poker screen has no tutorial";
      return false;
    }
    poker->ActivateTutorial();
    return true;
  }
  error = "tutorial wants a keno or poker screen";
  return false;
}

void Install() {
  ScreenTutorialStarter::canStart = CanStart;
  ScreenTutorialStarter::start = Start;
}

}  // namespace ScreenTutorial
