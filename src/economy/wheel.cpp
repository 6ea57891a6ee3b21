/*
 * Turns a prize wheel to a target segment: the target becomes a number of steps from the last
 * segment, the steps an end angle, and a tween runs to that angle between the start and complete
 * events.
 */
#include "economy/wheel.h"

#include "engine/rect_transform.h"
#include "engine/tweens.h"

void Wheel::SpinWithDelay(int targetSegment, float delay) { StartRoutine(SpinAfter(targetSegment, delay)); }

engine::Routine Wheel::SpinAfter(int targetSegment, float delay) {
  co_await engine::Seconds(delay);
  RotateWheel(targetSegment);
}

void Wheel::RotateWheel(int targetSegment) {
  OnSpinStart.Raise();
  // lastSegment changes here, when the turn begins, so a spin requested during it counts from this
  // target.
  const int step = AdvanceTo(targetSegment);
  TurnTo(GetRotationAngle(step), RotateDuration()).OnComplete([this] { OnSpinComplete.Raise(); });
}

void Wheel::ResetWheel() {
  lastSegment = 0;
  if (wheel) wheel->SetLocalEulerAngles({0, 0, 0});
}

// With 8 segments, 3 steps and 4 turns: -(5/8 + 4) * 360 = -1665 degrees. Zero steps give a
// fraction of 1, a fifth whole turn.
float Wheel::GetRotationAngle(int segment) const {
  const int n = numberSegments;
  if (n <= 0) return 0;
  const float fraction = static_cast<float>(n - ((segment % n) + n) % n) / static_cast<float>(n);
  return (-fraction - static_cast<float>(NumberOfTurns())) * 360.0f;
}

float Wheel::GetReverseRotationAngle(int segment) const {
  const int n = numberSegments;
  if (n <= 0) return 0;
  const float fraction = static_cast<float>(((segment % n) + n) % n) / static_cast<float>(n);
  return (fraction + static_cast<float>(NumberOfTurns())) * 360.0f;
}

int Wheel::AdvanceTo(int targetSegment) {
  const int n = numberSegments;
  // From segment 6 to 1 of 8: (1 + 8 - 6) % 8 = 3 steps. The second modulo keeps the result from
  // being negative.
  const int step = n > 0 ? (((targetSegment + n - lastSegment) % n) + n) % n : 0;
  lastSegment = targetSegment;
  return step;
}

engine::Tween Wheel::TurnTo(float angle, float seconds) {
  // Without a transform an empty delay of the same length stands in, so OnSpinComplete is still
  // raised on time.
  if (!wheel) return engine::Tweens::DelayedCall(seconds, [] {}).SetTarget(this);
  return engine::Tweens::Rotate(*wheel, {0, 0, angle}, seconds, engine::RotateMode::FastBeyond360)
      .SetEase(easing)
      .SetTarget(this);
}
