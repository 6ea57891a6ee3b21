#pragma once

// Permanent achievements. Only the hook the level-up calls exists yet; it counts nothing.
class AchievementManager {
public:
  static void UnlockLevelUpAchievements();
};
