/*
 * Builds an endlessly looping scale sequence in Start, which the enable and disable hooks resume
 * and pause and OnDestroy kills.
 */
#include "shell/cta_button.h"

#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"

void CTAButton::Start() {
  engine::RectTransform* rect = button ? button->Object().Rect() : nullptr;
  if (!rect) return;
  const engine::Vector3 rest = rect->LocalScale();
  engine::Sequence pulse = engine::Tweens::NewSequence();
  // With the default values the button rests for 5 seconds, shrinks until 5.4 and is back at its
  // starting scale at 6.2, when the loop begins again.
  pulse.AppendInterval(interval)
      .Insert(interval, engine::Tweens::Scale(*rect, originalScalepunchScale, growDuration).SetEase(engine::Ease::OutQuad))
      .Insert(interval + growDuration, engine::Tweens::Scale(*rect, rest, shrinkDuration).SetEase(engine::Ease::OutBack));
  pulse.SetLoops(-1);
  sequence = pulse;
}

void CTAButton::OnEnable() {
  if (sequence.IsActive()) sequence.Play();
}

void CTAButton::OnDisable() {
  if (sequence.IsActive()) sequence.Pause();
}

void CTAButton::OnDestroy() { sequence.Kill(); }
