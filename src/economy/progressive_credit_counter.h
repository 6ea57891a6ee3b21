#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/tween.h"

namespace engine {
class Text;
}

// Shows an amount of coins as dollars (100 coins a dollar) and counts smoothly between amounts.
class ProgressiveCreditCounter : public engine::Component {
public:
  double CurrentValue = 0;  // dollars shown
  engine::Text* counter = nullptr;  // scene data
  std::string prefix;

  // Shows coins at once.
  void SetValue(std::int64_t coins);
  void DisplayCurrentValue();
  // Stops a running count where it stands, then counts to coins over seconds.
  void TweenToValue(std::int64_t coins, float seconds, std::function<void()> completion = {});
  // Stops a running count; with complete it first lands on the end value (running its completion).
  void SkipTween(bool complete);
  bool IsCounting() const { return activeTween_.IsActive(); }
  void OnDestroy() override { activeTween_.Kill(); }

private:
  engine::Tween activeTween_;
};
