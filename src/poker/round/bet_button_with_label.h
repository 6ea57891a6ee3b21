#pragma once

#include "engine/event.h"
#include "poker/round/hands_bet_button.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// A hands-bet screen's bet button that shows its current value (bet per hand or hands in play)
// on its label. The panel enables it directly: the bet-per-hand rule of its base is not used.
class BetButtonWithLabel : public HandsBetButton {
public:
  // Scene data.
  engine::Text* label = nullptr;
  bool playClickSound = true;

  void SetInteractable(bool interactable) override;
  // Finds its button and wires the press; the base press is not used.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnBetChanged();
  // Ignored until the bet manager exists and is initialised.
  void OnButtonPressed();

private:
  bool ShowsHandsBet() const;
  void Click() const;

  engine::Button* btn_ = nullptr;
  engine::Subscription click_, betChanged_;
};
