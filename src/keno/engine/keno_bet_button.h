#pragma once

#include "engine/text.h"
#include "poker/round/bet_button.h"

// A bet button of a keno screen: its press goes to the keno bet manager by its bet type, and
// its optional label follows the bets (cards played, or the first card's bet).
class KenoBetButton : public BetButton {
public:
  engine::Text* label = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetInteractable(bool interactable) override;

  // Ignored until the keno bet manager exists and is initialised.
  void KenoPressed();

private:
  void RefreshLabel();
  engine::Button* button_ = nullptr;
  engine::Subscription click_, betChanged_;
};

// Marks a bet button of a multi-card screen.
class KenoMultiCardBetButton : public engine::Component {};
