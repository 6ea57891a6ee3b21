#pragma once

#include <cstdint>
#include <functional>

#include "engine/component.h"

// The daily bonus of the lobby's daily bonus scene; it keeps itself for the run. No bonus
// screen exists yet: a shown bonus counts as collected in the next frame. Main thread only.
class DailyBonusController : public engine::Component {
public:
  static DailyBonusController* Instance() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  // Shows the bonus of the streak; onCollected runs once the player has collected it. Ignored
  // while a bonus is already showing.
  void AwardBonus(std::int32_t streak, std::function<void()> onCollected);
  bool IsActive() const { return active_; }

  static void ResetForTests() { instance_ = nullptr; }

private:
  engine::Routine CollectNextFrame(std::int32_t streak);

  static inline DailyBonusController* instance_ = nullptr;
  bool active_ = false;
  std::function<void()> onCollected_;
};
