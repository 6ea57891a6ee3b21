#include "economy/achievement_tracker.h"

#include "economy/achievement_manager.h"
#include "poker/round/hand.h"

void AchievementTracker::OnDealComplete(const std::vector<Hands::Hand*>& hands) {
  if (!AchievementManager::Enabled()) return;
  for (const Hands::Hand* hand : hands)
    if (hand && hand->Eval == EvalType::TwoPair)
      AchievementManager::UnlockAchievement(AchievementManager::Achievement::PocketPair);
}

void AchievementTracker::OnGamePlayed(const std::vector<Hands::Hand*>& /*hands*/) {
  // The games-won, credit and play-time achievements are not configured in this build.
}
