#pragma once

#include <deque>

#include "economy/achievement_manager.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

class AchievementPopUpItem;

// Announces each unlock with the pop-up, one at a time: unlocks that come while one shows wait
// in a queue and follow, each after the previous closes. Main thread only.
class AchievementPopUpDisplay : public engine::Component {
public:
  AchievementPopUpItem* achievementPopUp = nullptr;  // scene data

  void OnEnable() override;
  void OnDisable() override;

  // While true, unlock announcements are dropped.
  static void SuppressNotifications(bool suppress) { suppressNotifications_ = suppress; }
  static bool NotificationsSuppressed() { return suppressNotifications_; }
  static bool Animating() { return animating_; }
  static std::deque<AchievementManager::Achievement>& DelayedAchievementsQueue();
  static void ResetForTests();

private:
  void Announce(AchievementManager::Achievement achievement);
  void Show(AchievementManager::Achievement achievement);
  void OnPopUpClosed();
  engine::Routine CheckQueue();

  static inline bool animating_ = false;
  static inline bool suppressNotifications_ = false;
  engine::Subscription unlocked_, closed_;
  int shown_ = 0;
};
