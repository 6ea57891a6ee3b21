#pragma once

#include "economy/wheel.h"
#include "engine/event.h"
#include "engine/tween.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

// The wheel poker screen's prize wheel: it stops with the pointer in the middle of the drawn
// segment and shows its firework until reset.
class PellmireWheel : public Wheel {
public:
  // Scene data; shown when the wheel stops.
  engine::SceneObject* firework = nullptr;

  void Start() override;
  // The base reset, and the firework hidden.
  void ResetWheel() override;
  float GetRotationAngle(int segment) const override;

  void SetFireworkEnabled(bool enabled);

private:
  engine::Subscription fireworkOnStop_;
};

// The portrait wheel: it starts turning at once, can be skipped to its end, idles slowly between
// spins, and flicks its pointer at each segment it passes.
class PellmireWheel_Portrait : public PellmireWheel {
public:
  // Seconds of the pointer's flick while idling and while spinning.
  static constexpr float IDLE_FLICK = 1.0f;
  static constexpr float SPIN_FLICK = 0.025f;
  // Degrees of the pointer's flick.
  static constexpr float FlickAngle = 50.0f;

  // Scene data, not owned.
  engine::RectTransform* pointer = nullptr;
  engine::Button* skipBtn = nullptr;
  // The segment the pointer last flicked at.
  int currentSegment = 0;
  bool isIdle = false;
  engine::Tween spinTween;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // The base turn with no delay, whatever delay is given.
  void SpinWithDelay(int targetSegment, float delay) override;
  void RotateWheel(int targetSegment) override;
  // Hides the firework and forgets the last segment; the wheel keeps its angle.
  void ResetWheel() override;

  float anglePerSegment() const;
  void UpdateWedge(float flickDuration, bool idle);
  void SetIdle(bool idle) { isIdle = idle; }
  // Completes a running spin at once: the wheel jumps to its end and the completion runs once.
  void Jam();
  // The wheel's angle in 0..360.
  float WheelAngle() const;

private:
  void ShowSkip(bool shown);
  void Flick(float flickDuration);

  engine::Subscription skip_;
};
