/*
 * Plays a timed sparkle on an image. Enabling records the resting pose, shrinks the image to
 * nothing and schedules Animate, which builds one tween sequence per sparkle; disabling or
 * destroying cancels both the schedule and the running sequence.
 */
#include "shell/sparkle_animation.h"

#include <utility>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"

void SparkleAnimation::OnEnable() {
  if (engine::RectTransform* rect = image ? image->Object().Rect() : nullptr) {
    startPosition = rect->LocalPosition();
    startRotation = rect->LocalEulerAngles();
    // The full size comes from targetScale, not from the scale the image had.
    startScale = engine::Vector3::One() * targetScale;
    rect->SetLocalScale({});
  }
  // An interval of zero or less means a single sparkle.
  if (repeatInterval > 0) InvokeRepeating("Animate", firstTime, repeatInterval, [this] { Animate(); });
  else Invoke("Animate", firstTime, [this] { Animate(); });
}

void SparkleAnimation::Animate() {
  engine::RectTransform* rect = image ? image->Object().Rect() : nullptr;
  if (!IsActiveAndEnabled() || !rect) return;
  // With a duration of 2 s the image grows during the first second and shrinks during the second,
  // turning throughout.
  const float half = sparkeDuration / 2;
  const engine::Vector3 restRotation = startRotation;
  engine::Sequence sparkle = engine::Tweens::NewSequence();
  sparkle.Insert(0, engine::Tweens::Scale(*rect, startScale, half).SetEase(engine::Ease::OutQuad))
      .Insert(0, engine::Tweens::Rotate(*rect, {0, 0, startRotation.z + 60}, sparkeDuration, engine::RotateMode::Fast)
                     .SetEase(engine::Ease::InQuad))
      .Insert(half, engine::Tweens::Scale(*rect, engine::Vector3{}, half).SetEase(engine::Ease::InQuad))
      .AppendCallback([rect, restRotation] { rect->SetLocalEulerAngles(restRotation); });
  sparkle.OnKill([this] { tween = engine::Tween(); });
  tween = sparkle;
}

void SparkleAnimation::StopSparkling() {
  CancelInvoke();
  // The member is emptied before Kill, because the kill callback assigns to that same member.
  if (tween.IsActive() && tween.IsPlaying()) std::exchange(tween, engine::Tween()).Kill();
}
