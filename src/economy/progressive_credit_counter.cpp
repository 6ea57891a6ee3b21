/*
 * Turns coin amounts into dollar text, at once or through a tween that writes CurrentValue and
 * redraws the text on each step.
 */
#include "economy/progressive_credit_counter.h"

#include "engine/formats.h"
#include "engine/text.h"
#include "engine/tweens.h"

void ProgressiveCreditCounter::SetValue(std::int64_t coins) {
  CurrentValue = static_cast<float>(coins) / 100.0f;
  DisplayCurrentValue();
}

void ProgressiveCreditCounter::DisplayCurrentValue() {
  if (counter) counter->text = prefix + engine::Format::Currency(CurrentValue);
}

void ProgressiveCreditCounter::TweenToValue(std::int64_t coins, float seconds, std::function<void()> completion) {
  activeTween_.Kill();
  const double end = static_cast<double>(coins) / 100.0;
  // The count starts from CurrentValue, so one that interrupts another goes on from the amount
  // shown.
  activeTween_ = engine::Tweens::To([this] { return CurrentValue; },
                                    [this](double value) {
                                      CurrentValue = value;
                                      DisplayCurrentValue();
                                    },
                                    end, seconds)
                     .SetTarget(this)
                     .OnComplete([this, completion] {
                       // Cleared before completion runs, so a count that completion starts keeps
                       // its handle.
                       activeTween_ = {};
                       if (completion) completion();
                     });
}

void ProgressiveCreditCounter::SkipTween(bool complete) {
  if (!activeTween_.IsActive()) return;
  engine::Tween running = activeTween_;
  // Emptied before the kill for the same reason: the kill may run completion.
  activeTween_ = {};
  running.Kill(complete);
}
