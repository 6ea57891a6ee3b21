#pragma once

#include "engine/event.h"
#include "poker/round/bet_button.h"

// A bet button of the hands-bet screens: usable only while the bet per hand is exactly 1, so
// the hand count is chosen before the bet per hand grows.
class HandsBetButton : public BetButton {
public:
  // The panel's wish by round state; the bet-per-hand rule applies on top of it.
  bool bettingEnabled = true;

  void SetInteractable(bool interactable) override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void UpdateInteractivity();

private:
  engine::Subscription betChanged_;
};
