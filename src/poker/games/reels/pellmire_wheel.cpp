/*
 * Turns the prize wheel, shows its firework when it stops and flicks the pointer as segments pass.
 * In portrait, RotateWheel's tween calls UpdateWedge as it runs and raises OnSpinComplete at its
 * end, which reaches the firework through the subscription made in Start. A skip completes that
 * same tween, so both endings share one path.
 */
#include "poker/games/reels/pellmire_wheel.h"

#include <cmath>

#include "economy/skip_button.h"
#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/tweens.h"

void PellmireWheel::Start() {
  fireworkOnStop_ = OnSpinComplete.Subscribe([this] { SetFireworkEnabled(true); });
  SetFireworkEnabled(false);
}

void PellmireWheel::ResetWheel() {
  Wheel::ResetWheel();
  SetFireworkEnabled(false);
}

float PellmireWheel::GetRotationAngle(int segment) const {
  if (numberSegments <= 0) return 0.0f;
  // Adds half a segment to the base angle: with 20 segments of 18 degrees, 9 more.
  return Wheel::GetRotationAngle(segment) + 360.0f / static_cast<float>(numberSegments) * 0.5f;
}

void PellmireWheel::SetFireworkEnabled(bool enabled) {
  if (firework) firework->SetActive(enabled);
}

// --- portrait -----------------------------------------------------------------------------------

void PellmireWheel_Portrait::OnEnable() {
  PellmireWheel::OnEnable();
  skip_ = SkipButton::OnSkipPressed().Subscribe([this] { Jam(); });
}

void PellmireWheel_Portrait::OnDisable() {
  skip_.Reset();
  PellmireWheel::OnDisable();
}

float PellmireWheel_Portrait::anglePerSegment() const {
  return numberSegments > 0 ? 360.0f / static_cast<float>(numberSegments) : 0.0f;
}

void PellmireWheel_Portrait::SpinWithDelay(int targetSegment, float /*delay*/) {
  PellmireWheel::SpinWithDelay(targetSegment, 0.0f);
}

void PellmireWheel_Portrait::RotateWheel(int targetSegment) {
  OnSpinStart.Raise();
  ShowSkip(true);
  const float angle = GetRotationAngle(AdvanceTo(targetSegment));
  spinTween = TurnTo(angle, RotateDuration());
  spinTween.OnUpdate([this] { UpdateWedge(SPIN_FLICK, false); }).OnComplete([this] {
    OnSpinComplete.Raise();
    ShowSkip(false);
  });
}

void PellmireWheel_Portrait::Jam() {
  // A skip press with no spin running does nothing.
  if (spinTween.IsActive()) spinTween.Complete();
}

// Does not run the base reset. currentSegment stays too, so it still matches the angle the wheel
// keeps.
void PellmireWheel_Portrait::ResetWheel() {
  SetFireworkEnabled(false);
  lastSegment = 0;
}

void PellmireWheel_Portrait::Update() {
  if (!wheel || !isIdle) return;
  engine::Vector3 euler = wheel->LocalEulerAngles();
  // A quarter of a segment per second: 4.5 degrees with 20 segments.
  euler.z += engine::Time::DeltaTime() * (anglePerSegment() * -0.25f);
  wheel->SetLocalEulerAngles(euler);
  UpdateWedge(IDLE_FLICK, true);
}

float PellmireWheel_Portrait::WheelAngle() const {
  if (!wheel) return 0.0f;
  const float angle = std::fmod(wheel->LocalEulerAngles().z, 360.0f);
  // fmod keeps the sign, so -30 becomes 330.
  return angle < 0.0f ? angle + 360.0f : angle;
}

void PellmireWheel_Portrait::UpdateWedge(float flickDuration, bool idle) {
  if (!wheel || !pointer || numberSegments <= 0) return;
  const float a = 360.0f - std::fabs(WheelAngle());
  const float b = anglePerSegment();
  const float c = b * static_cast<float>(currentSegment) + (idle ? 0.875f * b : 0.0f);
  // Steps on only inside a half-segment window. With 20 segments and currentSegment 3, that is 54
  // to 63 while spinning and 69.75 to 78.75 while idling.
  if (a < c || a >= c + b / 2.0f) return;
  currentSegment = (currentSegment + 1) % numberSegments;
  Flick(flickDuration);
}

void PellmireWheel_Portrait::Flick(float flickDuration) {
  // Completes a flick still running, so its callback straightens the pointer before the next one
  // starts.
  engine::TweenManager::Kill(pointer, true);
  engine::RectTransform* flicked = pointer;
  engine::Tweens::Rotate(*pointer, {0.0f, 0.0f, FlickAngle}, flickDuration)
      .SetTarget(pointer)
      .OnComplete([flicked] { flicked->SetLocalEulerAngles({0.0f, 0.0f, 0.0f}); });
}

void PellmireWheel_Portrait::ShowSkip(bool shown) {
  if (skipBtn) skipBtn->Object().SetActive(shown);
}
