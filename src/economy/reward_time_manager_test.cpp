/*
 * Checks the clock with a fixed device time and a set local offset, so that only engine steps move
 * it on, and checks that a second instance gives way to the first.
 */
#include "economy/reward_time_manager.h"

#include <chrono>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"

namespace {

class RewardTimeManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    RewardTimeManager::ResetForTests();
    // 23:59:58 local time.
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{21} +
                            std::chrono::minutes{59} + std::chrono::seconds{58});
    // 21:59:58 UTC plus 2 hours reads as 23:59:58 local time.
    engine::Clock::SetLocalOffset(std::chrono::hours{2});
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Clock::Reset();
    engine::Log::SetConsoleEnabled(true);
  }
  static void Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::Engine::Instance().Step(1.0f / 60.0f);
  }
};

TEST_F(RewardTimeManagerTest, TheClockReadsLocalTimeAndCountsOnPastMidnight) {
  for (const auto offset : {std::chrono::hours{2}, std::chrono::hours{14}, std::chrono::hours{-11}}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    engine::Engine::Reset();
    RewardTimeManager::ResetForTests();
    engine::Clock::SetLocalOffset(offset);
    // Subtracting the offset gives the same local reading each time: at +14 hours the UTC time is
    // 09:59:58, and at -11 hours it is 10:59:58 on the next day.
    engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{23} +
                            std::chrono::minutes{59} + std::chrono::seconds{58} - offset);
    auto& clock = engine::CreateObject("Clock").AddComponent<RewardTimeManager>();
    Step(1);
    EXPECT_EQ(clock.currentServerTime, "23:59:58");
    EXPECT_EQ(clock.currentServerDate, "Wednesday, March 4, 2026");
    // About three seconds from 23:59:58 pass midnight. The time then stands at one day or more
    // instead of going back to zero.
    Step(60 * 3);
    EXPECT_GE(clock.GetCurrentTimeNow(), engine::TimeSpan::FromParts(1, 0, 0, 0));
    EXPECT_EQ(clock.GetCurrentDateNow(), 0);
  }
}

TEST_F(RewardTimeManagerTest, ASecondClockRemovesItsObject) {
  auto& first = engine::CreateObject("First").AddComponent<RewardTimeManager>();
  engine::SceneObject& second = engine::CreateObject("Second");
  second.AddComponent<RewardTimeManager>();
  // No frame has run yet: the duplicate destroys its object in Awake, while it is being added.
  EXPECT_TRUE(second.IsDestroyed());
  Step(1);
  EXPECT_EQ(RewardTimeManager::instance(), &first);
}

}  // namespace
