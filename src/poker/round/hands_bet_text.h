#pragma once

#include "poker/round/bet_display_text.h"

// The number of hands in play on a hands-bet screen.
class HandsBetText : public BetDisplayText {
public:
  // Unchanged unless the bet manager is a hands bet manager.
  void OnBetChanged() override;
};
