#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/canvas_group.h"
#include "engine/component.h"
#include "engine/text.h"
#include "engine/tween.h"

// A number display that counts to a new value over a duration. A new value, counted or set,
// supersedes a running count: the earlier count stops where it is and its completion action
// still runs, so the display always lands on the latest value and no caller waits forever.
class CreditCounter : public engine::Component {
public:
  using Completion = std::function<void()>;

  // Credits or coins, as the caller uses it.
  std::int64_t CurrentValue = 0;
  // Scene data; optional.
  engine::Text* counter = nullptr;
  std::string prefix, suffix;
  // Shows the value as money: value / 100 with two decimals and group separators.
  bool isCash = false;
  engine::CanvasGroup* canvasGrp = nullptr;

  void Awake() override;

  virtual void SetValue(std::int64_t value);
  virtual void DisplayCurrentValue();
  void TweenToValue(std::int64_t value, float seconds, Completion completion = nullptr);
  // Jumps to startValue (not shown) and counts from there.
  void TweenToValueFromCurrent(std::int64_t value, float seconds, std::int64_t startValue,
                               Completion completion = nullptr);
  // Ends the running count: with complete it shows the end value and runs the completion action
  // (once); without it the value stays where it is and the action does not run.
  void SkipTween(bool complete);
  void Show(bool show);

  bool IsCounting() const { return activeTween.IsActive(); }
  std::int64_t TargetValue() const { return target_; }

  // "1,234.56" for 123456.
  static std::string CashText(std::int64_t cents, bool groupSeparators);

protected:
  // Starts a count that calls redisplay after every step.
  void StartCount(std::int64_t value, float seconds, Completion completion,
                  std::function<void()> redisplay);
  // Stops a running count before a new value takes over; its completion action runs.
  void Supersede();
  engine::CanvasGroup* CanvasGroup();

  engine::Tween activeTween;

private:
  Completion pending_;
  std::int64_t target_ = 0;
};
