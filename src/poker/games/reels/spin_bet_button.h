#pragma once

#include "engine/event.h"
#include "poker/round/bet_button.h"

namespace engine {
class Text;
}

// A reel screen's bet button: shows the choice its type changes (lines, bet per line, hands or
// bonus bet) on its label, and tells the reel dealer that the player has touched the bets.
class SpinBetButton : public BetButton {
public:
  // Optional.
  engine::Text* label = nullptr;

  // Before the bet changes: the reel dealer's first bet press.
  void OnPress() override;
  void OnEnable() override;
  void OnDisable() override;

  void IncrementLinesBet(int lines);
  void IncrementBetPerLine();
  void IncrementHandsBet();
  void IncrementBonusBet();

private:
  void RefreshLabel();
  void SetLabel(int value);

  engine::Subscription changed_;
};
