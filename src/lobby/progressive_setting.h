#pragma once

#include "engine/event.h"

// The player's progressive-jackpot setting; screens that show jackpots follow its changes.
class ProgressiveSetting {
public:
  // Raised after the new value is stored.
  static inline engine::Event<bool> OnProgressiveToggleChanged;
};
