#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/pointer_events.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "poker/games/multihand/hundred_wheel_config.h"
#include "shell/polar_coordinates.h"

class NumberImages;

namespace engine {
class SceneObject;
}

// The bonus wheel: armed with an already drawn segment, the player drags it round and lets go (or
// waits) and it spins several turns in the last drag's direction to rest on that segment. The drag
// never changes the outcome. Angles in degrees; the wheel angle is its local z rotation, 0..360,
// growing counter-clockwise. Lives on the wheel object.
class DraggableWheel : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerMoveHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerExitHandler {
public:
  engine::SceneObject* ticker = nullptr;
  engine::SceneObject* swipeAnimation = nullptr;
  int numberOfSegments = HundredWheelConfig::kSegmentCount;
  float segmentAngleOffset = 0;
  float segmentNumberOffset = 10;
  engine::Vector2 segmentNumberSize{40, 100};
  float segmentNumberAngleOffset = 1;
  float autoStartTime = 10;
  float tickerMaxAngle = 63;
  float tickerRangeAbsMax = 70;
  float tickerBendRange = 3.75f;
  float tickerImpactRange = 3.5f;
  float tickReturnSpeed = 10;
  float spinDuration = 11;
  int numSpins = 5;
  std::vector<NumberImages*> segments;

  static constexpr int kDigitsPerSegment = 5;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerMove(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  // Arms the wheel for segment and ends once it has come to rest there. onSpinStart runs once,
  // when the swipe (or the automatic start) begins the spin.
  engine::Routine SpinTo(int segment, std::function<void()> onSpinStart);
  // Segment i shows multiplier x the value of the table's entry i.
  void SetWheelValues(const HundredWheelConfig::SegmentTable& table, int multiplier);
  void SetSegmentScale(float scale);
  // Completes a running spin at once; nothing otherwise.
  void Jam();
  void EnableDragging();
  void DisableDragging();

  bool SegmentsBuilt() const { return segementsBuilt; }
  bool IsSpinning() const { return isSpinning_; }
  bool DraggingEnabled() const { return draggingEnabled; }
  float SegmentSize() const { return segmentSize; }
  // The resting angle of each segment.
  const std::vector<float>& TargetPositions() const { return targetPositions; }
  // The wheel's angle, 0..360.
  float WheelAngle() const;
  int LastSpinDirection() const { return lastSpinDirection; }
  engine::SceneObject* Segment(int index) const;

private:
  void ComputeAngles();
  void BuildSegments();
  void BeginSpin();
  void EndSpin();
  void SetWheelAngle(float degrees);
  PolarCoordinates PointerPolar(const engine::PointerEventData& data) const;
  void RotationUpdate();
  void TickerUpdate();
  void StartTickerReturn();
  void TickerReturnUpdate();
  float TickerAngle() const;
  void SetTickerAngle(float degrees);
  engine::Routine AutoStart();

  bool isDragging = false;
  bool draggingEnabled = false;
  float segmentSize = 0;
  float halfSegmentSize = 0;
  float lastAngle = 0;
  int currentSpinDirection = 0;
  int lastSpinDirection = 1;
  int currentTickDirection = 0;
  PolarCoordinates lastClickPos{0, 0};
  PolarCoordinates currentClickPos{0, 0};
  float tickOffset = 0;
  bool isReturningTicker = false;
  float tickReturnStart = 0;
  int tickReturnDirection = 1;
  float totalTickReturnTime = 0;
  float elapsedTickReturnTime = 0;
  int targetSection = 10;
  std::vector<float> targetPositions;
  std::function<void()> onSpinStart;
  engine::Tween spinTween;
  bool isSpinning_ = false;
  engine::RoutineHandle autoStartRoutine;
  std::vector<engine::SceneObject*> segmentCache;
  bool segementsBuilt = false;
};
