#pragma once

#include <map>

#include "engine/event.h"

// Permanent achievements. Only achievements given a stage count through Configure take part;
// the others are inert. Main thread only.
class AchievementManager {
public:
  // Values are stored, so they are fixed.
  enum class Achievement : int {
    PocketPair = 19,
    BigBet = 20,
  };

  static bool Enabled();
  static void SetEnabled(bool enabled);
  // An achievement of stages steps, all locked.
  static void Configure(Achievement achievement, int stages);

  // Advances a configured, locked achievement one stage; unlocks it when forced or at its last
  // stage.
  static void UnlockAchievement(Achievement achievement, bool forceUnlock = false);
  static bool IsUnlocked(Achievement achievement);
  static int Stage(Achievement achievement);

  static void UnlockLevelUpAchievements();

  static engine::Event<Achievement>& OnAchievementUnlocked();
  static void ResetForTests();
};
