#pragma once

#include <cstdint>

#include "shell/engine_config.h"
#include "shell/game.h"

// Keeps the crash reporter's user metadata current: who the player is, whether signed in, the
// last game scene, how the session began and the last daily bonus. Main thread only.
class CrashReportSettings {
public:
  // A 30-line log buffer, the player entries now and again on every sign-in change.
  static void Init();
  static void SetCrashReportSettings();
  static void SetGame(Game game);
  static void SetSessionOrigin(EngineConfig::SessionOriginType origin);
  static void SetDailyBonusWin(std::int32_t win, std::int32_t dayStreak);
  static void ResetForTests();
};
