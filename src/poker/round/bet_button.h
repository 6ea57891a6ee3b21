#pragma once

#include "engine/button.h"
#include "engine/component.h"
#include "engine/event.h"

// A bet button of a poker screen; the control panel enables it by round state.
class BetButton : public engine::Component {
public:
  enum class BetType {
    BetOne = 0,
    BetAll = 1,
    BetMax = 2,
    IncrementLines = 3,
    IncrementBetPerLine = 4,
    IncrementLineHandsBet = 5,
    BonusBet = 6,
    BetPerHand = 7,
    HandsBet = 8,
    KenoIncrementBetPerCard = 9,
    KenoIncrementCards = 10,
    KenoBetMaxPerCard = 11,
    KenoBetOnePerCard = 12,
    HandsBet10 = 13,
  };

  BetType betType = BetType::BetOne;

  engine::Button* Button() const { return button_; }

  virtual void SetInteractable(bool interactable);
  // Finds its button and wires the press.
  void Awake() override;
  // A hook for derived buttons, run before the bet changes.
  virtual void OnPress() {}

  // Ignored until the bet manager exists and is initialised.
  void Pressed();

private:
  engine::Button* button_ = nullptr;
  engine::Subscription click_;
};
