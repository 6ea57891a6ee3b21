#include "economy/achievement_manager.h"

void AchievementManager::UnlockLevelUpAchievements() {}
