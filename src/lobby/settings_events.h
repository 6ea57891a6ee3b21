#pragma once

#include "engine/event.h"

// Settings changes that open screens follow. The carrier may be absent; callers check.
class SettingsEvents {
public:
  static SettingsEvents* Instance();
  // Replaces the carrier (a fresh one has no subscribers).
  static SettingsEvents& Create();
  static void ResetForTests();

  // The seasonal card back is now on (true) or off.
  engine::Event<bool> OnSeasonalCardBackChanged;
};
