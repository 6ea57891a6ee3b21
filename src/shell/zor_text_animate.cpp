/*
 * Animates the width of an object back and forth between two scales taken from its starting scale.
 * Pulse runs without end and starts one ScaleOverTime ramp for each half pulse.
 */
#include "shell/zor_text_animate.h"

#include <algorithm>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"

void ZorTextAnimate::Start() {
  const engine::RectTransform* rect = Object().Rect();
  // Pulse starts only past this check, so ScaleOverTime can use the rectangle without testing it
  // again.
  if (!rect) return;
  const engine::Vector3 scale = rect->LocalScale();
  // Only the width changes: a scale of 2 with an amount of 1.5 pulses between 3 and about 1.33.
  bigScale = {scale.x * scaleAmount, scale.y, scale.z};
  smallScale = {scale.x / scaleAmount, scale.y, scale.z};
  StartRoutine(Pulse(), "Pulse");
}

engine::Routine ZorTextAnimate::Pulse() {
  bool big = !alternateAnimateDirecrion;
  for (;;) {
    StartRoutine(ScaleOverTime(big ? bigScale : smallScale, speed));
    co_await engine::Seconds(speed);
    big = !big;
  }
}

engine::Routine ZorTextAnimate::ScaleOverTime(engine::Vector3 target, float duration) {
  engine::RectTransform* rect = Object().Rect();
  const engine::Vector3 start = rect->LocalScale();
  float t = 0;
  while (t <= duration) {
    // A zero duration jumps straight to the target instead of dividing by zero.
    const float k = duration > 0 ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
    rect->SetLocalScale(start + (target - start) * k);
    t += engine::Time::DeltaTime();
    co_await engine::EndOfFrame();
  }
  // Frames rarely land exactly on the duration, so the exact target is written at the end.
  rect->SetLocalScale(target);
}
