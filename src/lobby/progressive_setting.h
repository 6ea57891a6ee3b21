#pragma once

#include "engine/event.h"
#include "lobby/app_settings.h"

// The player's progressive-jackpot setting; screens that show jackpots follow its changes.
class ProgressiveSetting {
public:
  // Raised after the new value is stored.
  static inline engine::Event<bool> OnProgressiveToggleChanged;

  static void Toggle(bool on) {
    AppSettings::SetProgressiveJackpots(on);
    OnProgressiveToggleChanged.Raise(on);
  }
  static void ResetForTests() { OnProgressiveToggleChanged.Clear(); }
};
