/*
 * Reads the device clock once at start, then keeps the time of day going by adding a second per
 * tick of a routine.
 */
#include "economy/reward_time_manager.h"

#include "engine/clock.h"
#include "engine/scene_object.h"

void RewardTimeManager::Awake() {
  if (instance_ && instance_ != this) {
    Object().Destroy();
    return;
  }
  instance_ = this;
  Object().DontDestroyOnLoad();
}

void RewardTimeManager::Start() {
  // A duplicate must not start a ticking routine of its own.
  if (instance_ != this) return;
  UpdateTime();
  StartRoutine(Tick());
}

void RewardTimeManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void RewardTimeManager::UpdateTime() {
  // LocalNow already holds local wall-clock time, so its ticks are only labelled Local, not
  // shifted again.
  const engine::DateTime localNow = engine::DateTime::FromTicks(
      engine::DateTime::FromSystemTime(engine::Clock::LocalNow()).Ticks(), engine::DateTimeKind::Local);
  currentServerTime = engine::Format::DateTimeText(localNow, "HH:mm:ss");
  currentServerDate = engine::Format::DateTimeText(localNow, "D");
  currentTime = engine::Format::ParseTimeSpan(currentServerTime).value_or(localNow.TimeOfDay());
}

engine::Routine RewardTimeManager::Tick() {
  for (;;) {
    currentTime = currentTime + engine::TimeSpan::FromSeconds(1);
    co_await engine::Seconds(1.0);
  }
}
