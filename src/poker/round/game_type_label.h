#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "poker/core/paytable.h"

namespace engine {
class Text;
}

// Names the active game type ("Jacks or Better") and follows every game-type change.
class GameTypeLabel : public engine::Component {
public:
  // Its own text, found at creation.
  engine::Text* label = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGameTypeChanged(Paytable::FamilyType familyType);

private:
  engine::Subscription gameTypeChanged_;
};
