#pragma once

#include <cstdint>

#include "lobby/game.h"

// Keeps the crash reporter's user metadata current.
class CrashReportSettings {
public:
  static void Init();
  static void SetCrashReportSettings();
  static void SetGame(Game game);
  static void SetDailyBonusWin(std::int32_t win, std::int32_t dayStreak);
};
