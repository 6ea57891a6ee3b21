/*
 * Runs the wheel's stage: it slides the wheel on and off screen, changes its values behind a ring
 * of sparks and passes spins and jam presses on to the wheel. The longer steps are routines that a
 * caller waits for. During a multiplier change the spark's animation events set the pace: the
 * reveal event swaps the values and the complete event ends the wait. The portrait stage leaves
 * the wheel where it is and fills in its values once the segments exist.
 */
#include "poker/games/multihand/hundred_wheel_stage.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "poker/games/multihand/drag_to_spin_wheel.h"
#include "poker/games/multihand/hundred_wheel_config.h"
#include "poker/games/multihand/hundred_wheel_overlay.h"

// --- spark listener ---------------------------------------------------------------------------

void HundredWheelSegmentSparkAnimationListener::OnRevealPointExternal() {
  // The callback is cleared before it runs, so a repeated event does nothing and a callback that
  // sets a new one doesn't lose it.
  if (auto callback = std::exchange(onRevealPoint, nullptr)) callback();
}

void HundredWheelSegmentSparkAnimationListener::OnCompleteExternal() {
  if (auto callback = std::exchange(onComplete, nullptr)) callback();
}

void HundredWheelSegmentSparkAnimationListener::OnAnimationEvent(const std::string& function,
                                                                  const std::string& /*argument*/) {
  // These strings must match the function names in the animation's events; other names are
  // ignored.
  if (function == "OnRevealPointExternal") OnRevealPointExternal();
  if (function == "OnCompleteExternal") OnCompleteExternal();
}

// --- segment sparks ---------------------------------------------------------------------------

void HundredWheelSegmentSparks::Init(int count, engine::Vector3 wheelCentre) {
  if (Object().Rect()) Object().Rect()->SetPosition(wheelCentre);
  sparkles.clear();
  if (sparkTemplate) {
    for (int i = 0; i < count; ++i) {
      // Spreads the sparks evenly over the circle. With a count of 4, spark 1 sits at 90 degrees,
      // at (0, radius), and is turned by 90 + 270 = 360, so its up axis points away from the
      // centre. A count of 0 skips the loop and so the division.
      const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
      engine::SceneObject& copy = engine::Instantiate(sparkTemplate->Object(), &Object());
      if (engine::RectTransform* rect = copy.Rect()) {
        rect->SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
        rect->SetLocalEulerAngles({0, 0, angle * 180.0f / std::numbers::pi_v<float> + 270.0f});
      }
      auto* spark = copy.GetComponent<HundredWheelSegmentSparkAnimationListener>();
      if (!spark) continue;
      spark->animator = copy.GetComponent<engine::Animator>();
      copy.SetActive(false);
      sparkles.push_back(spark);
    }
  }
  Object().SetActive(false);
}

engine::Routine HundredWheelSegmentSparks::Play(engine::Vector3 wheelCentre, std::function<void()> reveal) {
  // Centred again at each play, because the wheel may have slid since Init.
  if (Object().Rect()) Object().Rect()->SetPosition(wheelCentre);
  Object().SetActive(true);
  if (sparkles.empty()) {
    // No spark to wait for: the values still change.
    if (reveal) reveal();
    Object().SetActive(false);
    co_return;
  }
  auto finished = std::make_shared<bool>(false);
  for (HundredWheelSegmentSparkAnimationListener* spark : sparkles) {
    spark->Object().SetActive(true);
    if (spark->animator) spark->animator->SetEnabled(true);
  }
  // The sparks start together, so one stands for them all. With the callbacks on each spark,
  // reveal would run once per segment.
  HundredWheelSegmentSparkAnimationListener* last = sparkles.back();
  last->onRevealPoint = std::move(reveal);
  // The callback shares ownership of the flag, so an event that comes after the routine was
  // stopped still writes to live memory.
  last->onComplete = [finished] { *finished = true; };
  const bool* done = finished.get();
  co_await engine::Until([done] { return *done; });
  for (HundredWheelSegmentSparkAnimationListener* spark : sparkles)
    if (spark->animator) spark->animator->SetEnabled(false);
  Object().SetActive(false);
}

// --- stage ------------------------------------------------------------------------------------

void HundredWheelController::Start() { BaseSetUp(); }

void HundredWheelController::BaseSetUp() {
  // The wheel is put off screen first, so Init centres the ring on the place where the wheel then
  // stands.
  SetOnScreenInstant(false);
  if (sparkles && wheel) sparkles->Init(wheel->numberOfSegments, GetWheelWorldCentre());
}

void HundredWheelController::OnEnable() {
  jam_ = HundredWheelJammable::OnJamPressed.Subscribe([this] {
    if (wheel) wheel->Jam();
  });
}

void HundredWheelController::OnDisable() { jam_.Reset(); }

void HundredWheelController::SetOnScreenInstant(bool on) {
  if (!wheelObjects || !wheelObjects->Rect()) return;
  engine::RectTransform& rect = *wheelObjects->Rect();
  const engine::Vector3 local = rect.LocalPosition();
  rect.SetLocalPosition({local.x, on ? onScreenY : offScreenY, local.z});
}

engine::Routine HundredWheelController::SetOnScreen(bool on) {
  // Jumps to the opposite end first, so the slide covers the full distance wherever the wheel was:
  // turning it on starts at offScreenY and moves to onScreenY.
  SetOnScreenInstant(!on);
  if (!wheelObjects || !wheelObjects->Rect()) co_return;
  engine::Tween move = engine::Tweens::LocalMoveY(*wheelObjects->Rect(), on ? onScreenY : offScreenY, onScreenMoveDuration);
  move.SetEase(engine::Ease::Linear);
  // A pointer into this frame only: the compiler destroys a co_await operand's temporaries twice.
  const engine::Tween* running = &move;
  co_await engine::While([running] { return running->IsActive(); });
}

void HundredWheelController::SetMultiplier(int multiplier) {
  if (wheel) wheel->SetWheelValues(HundredWheelConfig::CurrentWheelConfig(), multiplier);
}

engine::Routine HundredWheelController::AnimateMultiplier(int multiplier) {
  // Without sparks the values change at once, so the caller gets the new multiplier either way.
  if (!sparkles) {
    SetMultiplier(multiplier);
    co_return;
  }
  // The values change at the reveal event, while the sparks are playing, and the routine ends only
  // with the complete event.
  co_await sparkles->Play(GetWheelWorldCentre(), [this, multiplier] { SetMultiplier(multiplier); });
}

engine::Routine HundredWheelController::Spin(int segment, std::function<void()> onSpinStart) {
  // Without a wheel the routine ends and onSpinStart is never called, so a caller must not wait
  // for that callback alone.
  if (!wheel) co_return;
  co_await wheel->SpinTo(segment, std::move(onSpinStart));
}

engine::Vector3 HundredWheelController::GetWheelWorldCentre() const {
  // Without a wheel, or without its rect, the centre is the zero vector.
  return wheel && wheel->Object().Rect() ? wheel->Object().Rect()->Position() : engine::Vector3{};
}

// Slides the wheel in and out without end, with half a second between moves, until the routine is
// stopped.
engine::Routine HundredWheelController::Test() {
  for (;;) {
    co_await SetOnScreen(true);
    co_await engine::Seconds(0.5);
    co_await SetOnScreen(false);
    co_await engine::Seconds(0.5);
  }
}

void HundredWheelController_Portrait::Start() {
  BaseSetUp();
  StartRoutine(ShowValuesOnceBuilt(), "ShowValuesOnceBuilt");
}

void HundredWheelController_Portrait::SetOnScreenInstant(bool /*on*/) {}

// Waits one frame in place of the slide, so callers can await it just as they do the sliding
// version.
engine::Routine HundredWheelController_Portrait::SetOnScreen(bool /*on*/) { co_await engine::NextFrame(); }

// Checks every 0.1 s until the segments are there, since the values and the scale are applied to
// them. A multiplier of 1 shows the plain values.
engine::Routine HundredWheelController_Portrait::ShowValuesOnceBuilt() {
  if (!wheel) co_return;
  while (!wheel->SegmentsBuilt()) co_await engine::Seconds(0.1);
  wheel->SetWheelValues(HundredWheelConfig::CurrentWheelConfig(), 1);
  wheel->SetSegmentScale(desiredSegmentScale);
}
