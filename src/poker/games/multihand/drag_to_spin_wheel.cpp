/*
 * Builds a wheel of numbered segments and turns it to a segment chosen by the caller. SpinTo
 * stores the target and arms the wheel; a release, the pointer leaving or a timer then calls
 * BeginSpin, and EndSpin clears the flag SpinTo waits on. Dragging affects the direction of the
 * spin but not where it stops. Each frame the change in angle gives the current direction, which
 * drives the ticker's bend, its sound and its springing back.
 */
#include "poker/games/multihand/drag_to_spin_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/image.h"
#include "engine/layout_group.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "poker/games/multihand/hundred_wheel_audio.h"
#include "shell/audio_controller.h"
#include "shell/number_images.h"

namespace {

float Wrap360(float degrees) {
  // fmod keeps the sign of its input, so -30 stays -30 and needs a full turn added to become 330.
  // 370 becomes 10 and 360 becomes 0.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  return wrapped;
}

float Wrap180(float degrees) {
  const float wrapped = Wrap360(degrees);
  // Gives the short way round with its sign: 350 becomes -10, while 180 stays 180.
  return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

HundredWheelAudio* Audio() { return AudioController::Find<HundredWheelAudio>(); }

}  // namespace

void DraggableWheel::Awake() { ComputeAngles(); }

void DraggableWheel::ComputeAngles() {
  // The minimum of 1 avoids dividing by zero. With 10 segments and no offset a segment is 36
  // degrees wide, and the targets are the middles 18, 54, 90 and so on.
  segmentSize = 360.0f / static_cast<float>(std::max(numberOfSegments, 1));
  halfSegmentSize = segmentSize / 2.0f;
  targetPositions.clear();
  for (int i = 0; i < numberOfSegments; ++i)
    targetPositions.push_back(halfSegmentSize + segmentAngleOffset + segmentSize * static_cast<float>(i));
  tickOffset = segmentSize - segmentAngleOffset;
}

void DraggableWheel::Start() {
  // The scene may set the angles after creation.
  ComputeAngles();
  // Needs the fresh angles from the call above to place the numbers. Dragging is then switched off
  // until SpinTo arms the wheel.
  BuildSegments();
  DisableDragging();
}

void DraggableWheel::BuildSegments() {
  segmentCache.assign(static_cast<std::size_t>(numberOfSegments), nullptr);
  segments.assign(static_cast<std::size_t>(numberOfSegments), nullptr);
  for (int i = 0; i < numberOfSegments; ++i) {
    engine::SceneObject& segment = engine::AddUiChild(Object(), "segment_" + std::to_string(i));
    auto& numbers = segment.AddComponent<NumberImages>();
    segment.AddComponent<engine::VerticalLayoutGroup>();
    for (int d = 0; d < kDigitsPerSegment; ++d) {
      engine::SceneObject& digit = engine::AddUiChild(segment, "digit_" + std::to_string(d));
      auto& image = digit.AddComponent<engine::Image>();
      image.preserveAspect = true;
      image.raycastTarget = false;
      numbers.images.push_back(&image);
    }
    if (const auto* sprites = HundredWheelConfig::GetNumberSpritesFor(i)) numbers.sprites = *sprites;
    // The numbers run the opposite way to the targets. With 10 segments and no offsets, segment 0
    // sits at 72 and stops at 18, segment 1 sits at 36 and stops at 54. Both sums are 90, so each
    // target brings its own segment to the same place. A change to one formula needs the matching
    // change in targetPositions.
    const float angle = segmentNumberAngleOffset + 2.0f * segmentSize - segmentSize * static_cast<float>(i);
    engine::RectTransform& rect = *segment.Rect();
    const float radians = angle / kDegrees;
    rect.SetLocalPosition({segmentNumberOffset * std::cos(radians), segmentNumberOffset * std::sin(radians), 0});
    // Turns the top of the number outward: at 90 degrees, straight up, the rotation is 0 and the
    // number stands upright.
    rect.SetLocalEulerAngles({0, 0, angle - 90.0f});
    rect.SetSizeDelta(segmentNumberSize);
    // Stays on the segment until SetWheelValues writes the real value.
    numbers.SetToNumber(999);
    segmentCache[static_cast<std::size_t>(i)] = &segment;
    segments[static_cast<std::size_t>(i)] = &numbers;
  }
  segementsBuilt = true;
}

engine::SceneObject* DraggableWheel::Segment(int index) const {
  if (index < 0 || index >= static_cast<int>(segmentCache.size())) return nullptr;
  return segmentCache[static_cast<std::size_t>(index)];
}

void DraggableWheel::SetWheelValues(const HundredWheelConfig::SegmentTable& table, int multiplier) {
  // If the table and the wheel differ in length, the shorter one sets the limit and segments
  // beyond it keep their numbers. A value of 50 with a multiplier of 3 shows 150.
  const std::size_t count = std::min(segments.size(), table.size());
  for (std::size_t i = 0; i < count; ++i)
    if (segments[i]) segments[i]->SetToNumber(table[i].value * multiplier);
}

void DraggableWheel::SetSegmentScale(float scale) {
  for (engine::SceneObject* segment : segmentCache)
    if (segment) segment->Rect()->SetLocalScale({scale, scale, scale});
}

engine::Routine DraggableWheel::SpinTo(int segment, std::function<void()> spinStart) {
  // Set before dragging is enabled, because BeginSpin ignores calls while it is false. It stays
  // true from arming until the wheel has stopped.
  isSpinning_ = true;
  // An index out of range goes to the nearest end: with 10 segments, 12 becomes 9 and -1 becomes
  // 0.
  targetSection = std::clamp(segment, 0, std::max(numberOfSegments - 1, 0));
  onSpinStart = std::move(spinStart);
  EnableDragging();
  co_await engine::While([this] { return isSpinning_; });
}

void DraggableWheel::EnableDragging() {
  // Returning here keeps a second call from starting another automatic start timer.
  if (draggingEnabled) return;
  draggingEnabled = true;
  if (swipeAnimation) swipeAnimation->SetActive(true);
  autoStartRoutine = StartRoutine(AutoStart(), "AutoStart");
}

engine::Routine DraggableWheel::AutoStart() {
  co_await engine::Seconds(autoStartTime);
  // The handle is dropped first, so BeginSpin does not try to stop the routine it is being called
  // from.
  autoStartRoutine = {};
  BeginSpin();
}

void DraggableWheel::DisableDragging() {
  draggingEnabled = false;
  if (swipeAnimation) swipeAnimation->SetActive(false);
}

PolarCoordinates DraggableWheel::PointerPolar(const engine::PointerEventData& data) const {
  const engine::RectTransform* parent = Object().Rect() ? Object().Rect()->ParentRect() : nullptr;
  // Measured in the parent's space, since the wheel's own space turns along with the drag and
  // would distort the angle.
  const engine::Vector2 local = parent ? parent->InverseTransformPoint(data.position) : data.position;
  return PolarCoordinates::FromCartesian(local);
}

void DraggableWheel::OnPointerDown(engine::PointerEventData& data) {
  if (!draggingEnabled || isDragging) return;
  isDragging = true;
  // Both positions start equal, so the first frame of a drag does not make the wheel jump.
  lastClickPos = currentClickPos = PointerPolar(data);
}

void DraggableWheel::OnPointerMove(engine::PointerEventData& data) {
  if (isDragging) currentClickPos = PointerPolar(data);
}

void DraggableWheel::OnPointerUp(engine::PointerEventData& /*data*/) {
  if (isDragging) BeginSpin();
}

void DraggableWheel::OnPointerExit(engine::PointerEventData& /*data*/) {
  // Leaving the wheel counts as letting go, so a drag cannot stay open when the release happens
  // elsewhere.
  if (isDragging) BeginSpin();
}

float DraggableWheel::WheelAngle() const { return Wrap360(Object().Rect()->LocalEulerAngles().z); }

void DraggableWheel::SetWheelAngle(float degrees) {
  engine::RectTransform& rect = *Object().Rect();
  const engine::Vector3 euler = rect.LocalEulerAngles();
  rect.SetLocalEulerAngles({euler.x, euler.y, degrees});
}

void DraggableWheel::BeginSpin() {
  // Only an armed wheel spins; a second release or a late automatic start finds it already going.
  if (!isSpinning_ || spinTween.IsActive()) return;
  if (HundredWheelAudio* audio = Audio()) {
    audio->StopSpinWaiting();
    audio->PlayWheelSpin();
  }
  isDragging = false;
  DisableDragging();
  // The member is emptied before the call, so the callback runs once for each SpinTo.
  if (auto callback = std::exchange(onSpinStart, nullptr)) callback();
  // A release by the player gets here with the timer still running, and it is stopped so it does
  // not fire later.
  if (autoStartRoutine.Running()) StopRoutine(autoStartRoutine);
  autoStartRoutine = {};

  const float target = targetPositions.empty() ? 0.0f : targetPositions[static_cast<std::size_t>(targetSection)];
  // lastSpinDirection is 1 for a falling angle, so the sign is turned round here to carry on the
  // way the wheel last moved.
  const int direction = -lastSpinDirection;
  const float turns = 360.0f * static_cast<float>(numSpins);
  // Whole turns are added, so either end is the same place. For target 54 and 5 turns a falling
  // spin ends at -2106 and a rising one at 1854, both 54 after wrapping. The extra 360 in the
  // falling case brings the end below any start angle by at least the 5 turns.
  const float end = direction == -1 ? target - 360.0f - turns : target + turns;
  SetWheelAngle(WheelAngle());
  // The rotate mode lets the tween pass through several full turns instead of taking the short
  // way.
  spinTween = engine::Tweens::Rotate(*Object().Rect(), {0, 0, end}, spinDuration, engine::RotateMode::FastBeyond360);
  spinTween.SetEase(engine::Ease::OutSine).OnComplete([this] { EndSpin(); });
}

void DraggableWheel::EndSpin() {
  if (HundredWheelAudio* audio = Audio()) {
    audio->StopWheelSpin();
    audio->PlayWheelStop();
  }
  spinTween = {};
  // Brings an end angle such as -2106 back to 54 before the next spin or drag reads it.
  SetWheelAngle(WheelAngle());
  isSpinning_ = false;
}

void DraggableWheel::Jam() {
  // Acts on a spin under way; an armed wheel that has not begun to turn goes on waiting.
  if (spinTween.IsActive()) spinTween.Complete();
}

void DraggableWheel::Update() {
  // Must run first, since the ticker steps use the direction found here.
  RotationUpdate();
  TickerUpdate();
  TickerReturnUpdate();
}

void DraggableWheel::RotationUpdate() {
  if (isDragging) {
    const float delta = (currentClickPos.theta - lastClickPos.theta) * kDegrees;
    // Moved up each frame, so the next frame adds just the new part of the drag.
    lastClickPos = currentClickPos;
    SetWheelAngle(Wrap360(delta + WheelAngle()));
  }
  const float z = WheelAngle();
  const float d = lastAngle - z;
  currentSpinDirection = d == 0 ? 0 : (d > 0 ? 1 : -1);
  lastAngle = z;
  // Kept while the wheel stands still, so a spin can still follow the last movement after the
  // pointer has paused.
  if (currentSpinDirection != 0) lastSpinDirection = currentSpinDirection;
}

void DraggableWheel::TickerUpdate() {
  if (currentSpinDirection == 0 || segmentSize <= 0) return;
  const float a = Wrap360(WheelAngle() + tickOffset);
  const float c = std::fmod(a, segmentSize);
  // Shifting by half a segment makes dist the distance to the nearest segment edge. With segments
  // of 36, c of 2 gives e 20 and c of 34 gives e 16, both 2 from an edge, while the middle, 18,
  // gives 18.
  const float e = std::fmod(halfSegmentSize + c, segmentSize);
  const float dist = std::fabs(e - halfSegmentSize);
  const int side = c > halfSegmentSize ? -1 : 1;
  // A ticker already bent one way uses its own range once the edge is on the other side, so
  // contact and release can happen at different distances.
  const float range = (side == currentTickDirection || currentTickDirection == 0) ? tickerImpactRange : tickerBendRange;
  if (dist > range) {
    StartTickerReturn();
    return;
  }
  isReturningTicker = false;
  if (currentTickDirection != 0 && currentTickDirection != side) {
    // The edge is on the other side but still within bend range, so the ticker is held at its full
    // angle until the edge is far enough away.
    SetTickerAngle(tickerMaxAngle * static_cast<float>(currentTickDirection));
    return;
  }
  if (currentTickDirection == 0) {
    currentTickDirection = currentSpinDirection;
    // Played at first contact. The direction then stays set while the ticker is bent, so the same
    // edge does not tick every frame.
    if (HundredWheelAudio* audio = Audio()) audio->PlayWheelTick();
  }
  // The bend grows as the edge comes closer: at half the range with a tickerRangeAbsMax of 40 it
  // is 20, unless tickerMaxAngle is lower.
  const float bend = std::min(std::clamp(1.0f - dist / range, 0.0f, 1.0f) * tickerRangeAbsMax, tickerMaxAngle);
  SetTickerAngle(bend * static_cast<float>(currentTickDirection));
}

void DraggableWheel::StartTickerReturn() {
  if (currentTickDirection == 0) return;
  const float t = TickerAngle();
  if (std::fabs(t) < 5.0f) {
    SetTickerAngle(0);
    return;
  }
  isReturningTicker = true;
  // The angle is read as 0 to 360, so a bend of -20 arrives as 340 and has to get its sign back
  // before the return is worked out.
  const float s = Wrap180(t);
  tickReturnStart = s;
  elapsedTickReturnTime = 0;
  tickReturnDirection = -currentTickDirection;
  // The time grows with the bend: 20 degrees at a speed of 100 takes 0.2 seconds.
  totalTickReturnTime = std::fabs(s) / tickReturnSpeed;
  currentTickDirection = 0;
}

void DraggableWheel::TickerReturnUpdate() {
  if (!isReturningTicker) return;
  elapsedTickReturnTime += engine::Time::DeltaTime();
  // A total time of 0 counts as finished, which avoids a division by zero.
  const float p = totalTickReturnTime > 0 ? elapsedTickReturnTime / totalTickReturnTime : 1.0f;
  if (p >= 1.0f) {
    SetTickerAngle(0);
    isReturningTicker = false;
    return;
  }
  const float pi = std::numbers::pi_v<float>;
  // A damped swing that starts at 0, passes 1 and settles near it. From a bend of 20 the ticker is
  // at 20 when p is 0 and about -3.5 when p is 0.25, where eased is about 1.18. The branch above
  // then sets it to exactly 0 at the end.
  const float eased = std::pow(2.0f, -10.0f * p) * std::sin((p - 0.125f) * 4.0f * pi) + 1.0f;
  SetTickerAngle(tickReturnStart + std::fabs(eased * tickReturnStart) * static_cast<float>(tickReturnDirection));
}

float DraggableWheel::TickerAngle() const {
  // A wheel without a ticker reads 0, and SetTickerAngle does nothing, so the ticker is optional.
  return ticker && ticker->Rect() ? Wrap360(ticker->Rect()->LocalEulerAngles().z) : 0.0f;
}

void DraggableWheel::SetTickerAngle(float degrees) {
  if (!ticker || !ticker->Rect()) return;
  engine::RectTransform& rect = *ticker->Rect();
  const engine::Vector3 euler = rect.LocalEulerAngles();
  rect.SetLocalEulerAngles({euler.x, euler.y, degrees});
}
