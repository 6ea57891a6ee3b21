#pragma once

#include <functional>
#include <vector>

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"

class DraggableWheel;

namespace engine {
class SceneObject;
}

// One spark of the segment sparks: its animation calls OnRevealPointExternal at the moment the
// values should change and OnCompleteExternal at its end. Each callback runs once, then is cleared.
class HundredWheelSegmentSparkAnimationListener : public engine::Component, public engine::AnimationEventReceiver {
public:
  std::function<void()> onRevealPoint;
  std::function<void()> onComplete;
  engine::Animator* animator = nullptr;

  void OnRevealPointExternal();
  void OnCompleteExternal();
  void OnAnimationEvent(const std::string& function, const std::string& argument) override;
};

// The ring of sparks that announces boosted segment values.
class HundredWheelSegmentSparks : public engine::Component {
public:
  float radius = 100;
  HundredWheelSegmentSparkAnimationListener* sparkTemplate = nullptr;
  std::vector<HundredWheelSegmentSparkAnimationListener*> sparkles;

  // Places count copies of the template round the centre (world position), hidden.
  void Init(int count, engine::Vector3 wheelCentre);
  // Shows every spark; reveal runs at the last spark's reveal point; ends when it completes.
  engine::Routine Play(engine::Vector3 wheelCentre, std::function<void()> reveal);
};

// Slides the wheel on and off the screen, prints the segment values for a multiplier and spins.
class HundredWheelController : public engine::Component {
public:
  engine::SceneObject* wheelObjects = nullptr;
  DraggableWheel* wheel = nullptr;
  float onScreenY = 104;
  float offScreenY = 967;
  float onScreenMoveDuration = 1;
  HundredWheelSegmentSparks* sparkles = nullptr;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void SetOnScreenInstant(bool on);
  virtual engine::Routine SetOnScreen(bool on);
  void SetMultiplier(int multiplier);
  // The values change at the sparks' reveal point.
  engine::Routine AnimateMultiplier(int multiplier);
  // Ends when the wheel has come to rest on segment.
  engine::Routine Spin(int segment, std::function<void()> onSpinStart);
  engine::Vector3 GetWheelWorldCentre() const;
  // Developer loop: in and out for ever.
  engine::Routine Test();

protected:
  void BaseSetUp();

private:
  engine::Subscription jam_;
};

// The portrait stage: the wheel stays put and shows its plain values once its segments exist.
class HundredWheelController_Portrait : public HundredWheelController {
public:
  float desiredSegmentScale = 0.75f;

  void Start() override;
  void SetOnScreenInstant(bool on) override;
  engine::Routine SetOnScreen(bool on) override;

private:
  engine::Routine ShowValuesOnceBuilt();
};
