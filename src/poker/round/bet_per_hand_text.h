#pragma once

#include "poker/round/bet_display_text.h"

// The bet per hand, bonus bet included, of a hands-bet screen.
class BetPerHandText : public BetDisplayText {
public:
  // Unchanged unless the bet manager is a hands bet manager.
  void OnBetChanged() override;
};
