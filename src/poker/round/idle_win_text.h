#pragma once

#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/paytable.h"

namespace engine {
class Text;
}
class State;

// Shows the last round's win while the next round is being bet; hidden in every other state.
class IdleWinText : public engine::Component {
public:
  // Every "<win>" becomes the dealer's total win in credits, or after a double-up game what the
  // player collected from it.
  std::string Template = "<win>";
  // Also show a win of 0.
  bool ShowNoWin = false;
  // Its own text, found at creation.
  engine::Text* text = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStateBegins(State* state);
  // The last win belongs to the old game type.
  void OnGameChanged(Paytable::FamilyType familyType);

private:
  void SetShown(bool shown);

  engine::Subscription stateBegins_, gameTypeChanged_;
  // This round went on into the double-up game.
  bool doubleUpPlayed_ = false;
};
