/*
 * Repeats a horizontal sweep with a timer and a tween. Start records the resting position and
 * schedules the first sweep at once; animateSheen runs one sweep, and StopSweep ends it early when
 * the component is disabled or destroyed.
 */
#include "shell/button_sheen.h"

#include <utility>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"

void ButtonSheen::Start() {
  if (engine::RectTransform* rect = sheen ? sheen->Object().Rect() : nullptr) start = rect->LocalPosition();
  started_ = true;
  Schedule(0);
}

// Disabling cancels the component's timed calls, so the repetition is taken up again on enable.
void ButtonSheen::OnEnable() {
  // An enable that comes before Start schedules nothing, as the resting position is not yet known.
  // Later enables wait one full repeatRate.
  if (started_) Schedule(repeatRate);
}

void ButtonSheen::OnDisable() { StopSweep(); }

void ButtonSheen::OnDestroy() {
  CancelInvoke();
  StopSweep();
}

void ButtonSheen::Schedule(float firstDelay) {
  // A rate of zero or less gives a single sweep.
  if (repeatRate > 0) InvokeRepeating("animateSheen", firstDelay, repeatRate, [this] { animateSheen(); });
  else Invoke("animateSheen", firstDelay, [this] { animateSheen(); });
}

void ButtonSheen::animateSheen() {
  if (!IsActiveAndEnabled() || !sheen) return;
  engine::RectTransform* rect = sheen->Object().Rect();
  if (!rect) return;
  // With start.x at -120, the sweep runs from -120 to 120.
  rect->SetLocalPosition({start.x, 0, 0});
  sheenTween = engine::Tweens::LocalMoveX(*rect, -start.x, kSweepSeconds)
                   .SetEase(engine::Ease::InQuad)
                   .OnComplete([rect, home = start] { rect->SetLocalPosition(home); });
}

// A sweep cut short puts the sheen back where it rests.
void ButtonSheen::StopSweep() {
  if (!sheenTween.IsActive()) return;
  std::exchange(sheenTween, engine::Tween()).Kill();
  if (engine::RectTransform* rect = sheen ? sheen->Object().Rect() : nullptr) rect->SetLocalPosition(start);
}
