#pragma once

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/event.h"
#include "engine/tween.h"

namespace engine {
class RectTransform;
}

// A prize wheel: a transform cut into equal segments under a fixed pointer. A turn goes from the
// last segment to the target with extra whole turns, and raises OnSpinStart and OnSpinComplete.
// Other wheels override the virtual operations; the rest of the contract stays. Main thread only.
class Wheel : public engine::Component {
public:
  using OnSpinStartHandler = engine::Event<>;
  using OnSpinCompleteHandler = engine::Event<>;

  // Set in the scene. numberSegments must be positive for the wheel to turn.
  engine::RectTransform* wheel = nullptr;
  engine::Ease easing = engine::Ease::Linear;
  int numberSegments = 0;
  int lastSegment = 0;

  OnSpinStartHandler OnSpinStart;
  OnSpinCompleteHandler OnSpinComplete;

  virtual int NumberOfTurns() const { return 4; }
  // Seconds of a turn.
  virtual float RotateDuration() const { return rotateDuration_; }
  virtual void RotateDuration(float seconds) { rotateDuration_ = seconds; }
  // Waits delay seconds of game time, then turns.
  virtual void SpinWithDelay(int targetSegment, float delay);
  virtual void RotateWheel(int targetSegment);
  // Back to segment 0 and rotation 0 at once.
  virtual void ResetWheel();
  // End angle in degrees of a turn by segment steps (negative: clockwise).
  virtual float GetRotationAngle(int segment) const;

  void SetDuration(float seconds) { RotateDuration(seconds); }
  void Spin(int targetSegment) { RotateWheel(targetSegment); }
  float GetReverseRotationAngle(int segment) const;

protected:
  // The steps from lastSegment to the target; lastSegment becomes the target.
  int AdvanceTo(int targetSegment);
  // Turns the wheel transform to angle over the duration, the full way round.
  engine::Tween TurnTo(float angle, float seconds);

private:
  engine::Routine SpinAfter(int targetSegment, float delay);

  float rotateDuration_ = 5.0f;
};
