#include "economy/achievement_tracker.h"

#include <gtest/gtest.h>

#include "economy/achievement_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "poker/round/hand.h"
#include "services/telemetry/velkrin.h"

namespace {

TEST(AchievementTrackerTest, EachDealtTwoPairAdvancesThePocketPairAchievement) {
  engine::Engine::Reset();
  engine::Log::SetConsoleEnabled(false);
  AchievementManager::ResetForTests();
  AchievementManager::Configure(AchievementManager::Achievement::PocketPair, 5);
  std::vector<Hands::Hand*> hands;
  for (EvalType eval : {EvalType::TwoPair, EvalType::None, EvalType::TwoPair}) {
    auto& hand = engine::CreateObject("Hand").AddComponent<Hands::Hand>();
    hand.Eval = eval;
    hands.push_back(&hand);
  }
  hands.push_back(nullptr);

  AchievementTracker::OnDealComplete(hands);
  EXPECT_EQ(AchievementManager::Stage(AchievementManager::Achievement::PocketPair), 2);

  AchievementManager::SetEnabled(false);
  AchievementTracker::OnDealComplete(hands);
  EXPECT_EQ(AchievementManager::Stage(AchievementManager::Achievement::PocketPair), 2);

  AchievementManager::ResetForTests();
  Velkrin::ResetForTests();
  engine::Engine::Reset();
}

}  // namespace
