/*
 * Shows a number and counts it towards a target with a tween. StartCount is the common path for
 * counts: it supersedes the running one, records the target and the completion action, and hands
 * the tween manager a tween that writes CurrentValue and redraws. The action waits in pending_,
 * which is emptied before the action is called, so one action cannot run twice.
 */
#include "shell/credit_counter.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/formats.h"
#include "engine/scene_object.h"

void CreditCounter::Awake() {
  CanvasGroup();
  // Makes TargetValue agree with a preset value before the first count.
  target_ = CurrentValue;
}

std::string CreditCounter::CashText(std::int64_t cents, bool groupSeparators) {
  // Integer arithmetic keeps every amount exact, however large.
  const bool negative = cents < 0;
  // Negating after the cast to unsigned is defined even for INT64_MIN. For -250 the magnitude is
  // 250, whole is 2 and fraction 50, giving "-2.50".
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  const std::uint64_t whole = magnitude / 100;
  const std::uint64_t fraction = magnitude % 100;
  std::string wholeText;
  if (groupSeparators && whole <= static_cast<std::uint64_t>(INT64_MAX))
    wholeText = engine::Format::Number(static_cast<std::int64_t>(whole));
  else
    wholeText = std::to_string(whole);
  return fmt::format("{}{}.{:02}", negative ? "-" : "", wholeText, fraction);
}

void CreditCounter::SetValue(std::int64_t value) {
  Supersede();
  CurrentValue = value;
  target_ = value;
  DisplayCurrentValue();
}

void CreditCounter::DisplayCurrentValue() {
  if (!counter) return;
  const std::string number = isCash ? CashText(CurrentValue, true) : std::to_string(CurrentValue);
  counter->SetText(fmt::format("{}{}{}", prefix, number, suffix));
}

void CreditCounter::TweenToValue(std::int64_t value, float seconds, Completion completion) {
  StartCount(value, seconds, std::move(completion), [this] { DisplayCurrentValue(); });
}

void CreditCounter::TweenToValueFromCurrent(std::int64_t value, float seconds,
                                            std::int64_t startValue, Completion completion) {
  // Must come before the assignment: the old count can then no longer overwrite startValue, and
  // its action still sees the value it stopped at.
  Supersede();
  CurrentValue = startValue;
  TweenToValue(value, seconds, std::move(completion));
}

void CreditCounter::StartCount(std::int64_t value, float seconds, Completion completion,
                               std::function<void()> redisplay) {
  Supersede();
  target_ = value;
  pending_ = std::move(completion);
  auto core = std::make_shared<engine::ValueTween<std::int64_t>>(
      [this] { return CurrentValue; },
      [this, redisplay](std::int64_t v) {
        CurrentValue = v;
        redisplay();
      },
      value, seconds);
  auto handle = Handle();
  // The tween's lambdas hold a bare this, so it is given a weak handle that tells whether the
  // counter still exists.
  core->alive = [handle] { return static_cast<bool>(handle); };
  core->target = this;
  core->onComplete = [this] {
    if (auto done = std::exchange(pending_, nullptr)) done();
  };
  engine::TweenManager::Add(core);
  activeTween = engine::Tween(core);
}

void CreditCounter::Supersede() {
  if (!activeTween.IsActive()) return;
  activeTween.Kill(false);
  activeTween = engine::Tween{};
  // The action is moved out first, so it may start a new count without its own pending_ entry
  // being in the way.
  if (auto done = std::exchange(pending_, nullptr)) done();
}

void CreditCounter::SkipTween(bool complete) {
  if (!activeTween.IsActive()) return;
  if (complete) {
    activeTween.Kill(true);
  } else {
    // Drops the action, where Supersede would run it.
    pending_ = nullptr;
    activeTween.Kill(false);
  }
}

void CreditCounter::Show(bool show) {
  // Only the opacity changes, so a hidden counter stays active and can go on counting.
  if (engine::CanvasGroup* group = CanvasGroup()) group->alpha = show ? 1.0f : 0.0f;
}

engine::CanvasGroup* CreditCounter::CanvasGroup() {
  if (!canvasGrp) canvasGrp = GetComponent<engine::CanvasGroup>();
  return canvasGrp;
}
