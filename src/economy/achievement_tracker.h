#pragma once

#include <vector>

namespace Hands {
class Hand;
}

// Watches rounds for the achievements they can earn. Does nothing while achievements are off.
class AchievementTracker {
public:
  // Every dealt hand that already holds two pair earns the pocket-pair achievement.
  static void OnDealComplete(const std::vector<Hands::Hand*>& hands);
  static void OnGamePlayed(const std::vector<Hands::Hand*>& hands);
};
