#include "economy/daily_bonus_controller.h"

#include <string>

#include "engine/scene_object.h"
#include "shell/log_manager.h"

void DailyBonusController::Awake() {
  instance_ = this;
  // The additive scene that made it unloads right after.
  Object().DontDestroyOnLoad();
}

void DailyBonusController::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void DailyBonusController::AwardBonus(std::int32_t streak, std::function<void()> onCollected) {
  if (active_) return;
  active_ = true;
  onCollected_ = std::move(onCollected);
  StartRoutine(CollectNextFrame(streak));
}

engine::Routine DailyBonusController::CollectNextFrame(std::int32_t streak) {
  co_await engine::NextFrame();
  LogManager::Log("Daily bonus of day " + std::to_string(streak) + " collected");
  active_ = false;
  const std::function<void()> collected = std::move(onCollected_);
  onCollected_ = nullptr;
  if (collected) collected();
}
