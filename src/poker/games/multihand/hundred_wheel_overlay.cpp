/*
 * Plays the wheel bonus's full-screen pieces as routines that pace scale tweens with fixed delays,
 * and runs the flashing message line. Inside PlayIntro and PlayBoost nothing waits for a tween:
 * Grow, Pulse and Shrink only start one, and the default delays give each tween time to end before
 * the next one on the same object. Both sequences share the burst and its endless spin, which
 * stops when the burst has shrunk. PlayWin does wait for its count, which a jam press can finish
 * early.
 */
#include "poker/games/multihand/hundred_wheel_overlay.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "economy/credit_manager.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tweens.h"
#include "poker/games/multihand/hundred_wheel_audio.h"
#include "shell/audio_controller.h"
#include "shell/number_images.h"

namespace {

constexpr float kBurstDegreesPerSecond = 300.0f;

void Hide(engine::SceneObject* object) {
  if (object) object->SetActive(false);
}

// The waits capture only a pointer into this frame: the compiler destroys a co_await operand's
// temporaries twice, which a heap-held capture does not survive.
engine::Routine WaitFor(engine::Tween tween) {
  const engine::Tween* running = &tween;
  co_await engine::While([running] { return running->IsActive(); });
}

HundredWheelAudio* Audio() { return AudioController::Find<HundredWheelAudio>(); }

}  // namespace

void HundredWheelJammable::OnPointerDown(engine::PointerEventData& /*data*/) {
  // The event is static, so one press reaches the overlay's roll-up and the stage's wheel alike,
  // whichever of them is subscribed.
  if (OnJamPressed.HasSubscribers()) OnJamPressed.Raise();
}

// --- overlay ----------------------------------------------------------------------------------

void HundredWheelOverlay::Awake() { HideAll(); }

// Scene builders set the parts after creation, so they are hidden again before the first frame.
void HundredWheelOverlay::Start() { HideAll(); }

void HundredWheelOverlay::HideAll() {
  Hide(burst);
  Hide(AwardedObject());
  Hide(wheelTriggeredMessage);
  Hide(boostMultiplierMessage ? &boostMultiplierMessage->Object() : nullptr);
  Hide(boostGoodLuckMessage);
  Hide(winContainer);
}

void HundredWheelOverlay::OnEnable() {
  jam_ = HundredWheelJammable::OnJamPressed.Subscribe([this] {
    // Complete and not Kill: the count jumps to its end, and PlayWin carries on with the end sound
    // and the shrink. With no count running, a press does nothing here.
    if (rollupTween.IsActive()) rollupTween.Complete();
  });
}

void HundredWheelOverlay::OnDisable() { jam_.Reset(); }

engine::SceneObject* HundredWheelOverlay::AwardedObject() const {
  return wheelFeatureAwardedMessage ? &wheelFeatureAwardedMessage->Object() : nullptr;
}

void HundredWheelOverlay::Grow(engine::SceneObject* object) {
  if (!object || !object->Rect()) return;
  // Activation and the zero scale happen in one call, so no frame shows the object at full size
  // before it grows.
  object->SetActive(true);
  object->Rect()->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(*object->Rect(), 1.0f, growTime).SetEase(engine::Ease::Linear);
}

engine::Tween HundredWheelOverlay::Shrink(engine::SceneObject* object) {
  if (!object || !object->Rect()) return {};
  object->Rect()->SetLocalScale({1, 1, 1});
  const bool isBurst = object == burst;
  engine::Tween tween = engine::Tweens::Scale(*object->Rect(), 0.0f, shrinkTime);
  // Hiding waits for the end of the tween; done at once, it would cut the shrink off. The spin
  // loops without end, so the burst's own shrink has to kill it.
  tween.SetEase(engine::Ease::Linear).OnComplete([this, object, isBurst] {
    object->SetActive(false);
    if (isBurst) burstSpinTween.Kill();
  });
  return tween;
}

void HundredWheelOverlay::Pulse(engine::SceneObject* object) {
  if (!object || !object->Rect()) return;
  object->SetActive(true);
  object->Rect()->SetLocalScale({1, 1, 1});
  // Without a curve the object stays at 1.1 until Shrink sets it back to 1 and scales it down.
  engine::Tween tween = engine::Tweens::Scale(*object->Rect(), 1.1f, growTime);
  if (!pulseAnimationCurve.Empty()) tween.SetEase(pulseAnimationCurve);
}

void HundredWheelOverlay::StartBurstSpin() {
  if (!burst || !burst->Rect()) return;
  // The earlier loop never ends by itself, and two tweens would turn the same rect.
  burstSpinTween.Kill();
  const float start = burst->Rect()->LocalEulerAngles().z;
  // The duration follows the angle left: from 0 it is 360 / 300 = 1.2 s, from 90 it is 0.9 s. The
  // floor of 1 degree keeps it above zero when the burst already stands at 360.
  const float seconds = std::max(360.0f - start, 1.0f) / kBurstDegreesPerSecond;
  burstSpinTween = engine::Tweens::Rotate(*burst->Rect(), {0, 0, 360}, seconds, engine::RotateMode::FastBeyond360);
  burstSpinTween.SetEase(engine::Ease::Linear).SetLoops(-1, engine::LoopType::Restart);
}

engine::Routine HundredWheelOverlay::PlayIntro(int numberShown) {
  if (wheelFeatureAwardedMessage && wheelFeatureAwardedMessage->numAwarded)
    wheelFeatureAwardedMessage->numAwarded->SetToNumber(numberShown);
  StartBurstSpin();
  Grow(burst);
  co_await engine::Seconds(awardedGrowDelay);
  Grow(AwardedObject());
  co_await engine::Seconds(awardedPulseDelay);
  Pulse(AwardedObject());
  co_await engine::Seconds(awardedShrinkDelay);
  // With the defaults this starts 2.0 s in (0.25 + 0.3 + 1.45). The next delay of 0.3 s equals
  // shrinkTime, so the two messages don't overlap.
  Shrink(AwardedObject());
  co_await engine::Seconds(triggeredGrowDelay);
  Grow(wheelTriggeredMessage);
  co_await engine::Seconds(triggeredPulseDelay);
  Pulse(wheelTriggeredMessage);
  co_await engine::Seconds(shrinkTriggeredDelay);
  Shrink(burst);
  Shrink(wheelTriggeredMessage);
  // Has to last at least shrinkTime, or the routine ends while the burst and the message are still
  // visible.
  co_await engine::Seconds(introEndDelay);
}

engine::SceneObject* HundredWheelOverlay::BoostObject() const {
  return boostMultiplierMessage ? &boostMultiplierMessage->Object() : nullptr;
}

engine::Routine HundredWheelOverlay::PlayBoost(int multiplier) {
  engine::SceneObject* message = boostGoodLuckMessage;
  if (multiplier > 1) {
    message = BoostObject();
    // Multiplier 2 picks entry 0 and 10 picks entry 8. Past the end of the list the message keeps
    // the sprite it had.
    const int index = multiplier - 2;
    if (boostMultiplierMessage && index < static_cast<int>(boostImages.size()))
      boostMultiplierMessage->sprite = boostImages[static_cast<std::size_t>(index)];
  }
  StartBurstSpin();
  Grow(burst);
  co_await engine::Seconds(boostMessageDelay);
  Grow(message);
  co_await engine::Seconds(boostPulseDelay);
  Pulse(message);
  co_await engine::Seconds(boostShrinkDelay);
  Shrink(burst);
  Shrink(message);
  co_await engine::Seconds(boostEndDelay);
}

engine::Routine HundredWheelOverlay::PlayWin(int win, std::function<void(int)> onValueChanged) {
  if (HundredWheelAudio* audio = Audio()) audio->PlayWheelRollup();
  Grow(winContainer);
  if (winNumber) winNumber->SetToNumber(0);
  // The tween reads and writes its value through this holder, which both of its callbacks own, so
  // it lives as long as they do.
  auto shown = std::make_shared<int>(0);
  auto show = [this, onValueChanged](int value) {
    if (winNumber) winNumber->SetToNumber(value);
    if (onValueChanged) onValueChanged(value);
  };
  rollupTween = engine::Tweens::To([shown] { return *shown; },
                                   [shown, show](int value) {
                                     *shown = value;
                                     show(value);
                                   },
                                   win, CreditManager::GetRollupLength(win));
  // Shows win itself at the end, so the last value reported is exact even when a jam skips the
  // steps before it. A receiver may get win twice.
  rollupTween.SetEase(engine::Ease::Linear).SetTarget(this).OnComplete([show, win] { show(win); });
  co_await WaitFor(rollupTween);
  if (HundredWheelAudio* audio = Audio()) {
    audio->StopWheelRollup();
    audio->PlayRollupEnd();
  }
  co_await engine::Seconds(winWaitDelay);
  // Waiting for this tween keeps the routine running until the container has shrunk.
  co_await WaitFor(Shrink(winContainer));
}

// --- message line -----------------------------------------------------------------------------

void HundredWheelMessage::SetMessage(const std::string& text, bool flash) {
  if (!Text) return;
  // A flash may have left the text in its off phase, so it is switched on before anything else.
  Text->SetEnabled(true);
  // A flash left running would go on switching the new text off, and a second one would toggle
  // against it.
  if (currentMessageRoutine.Running()) StopRoutine(currentMessageRoutine);
  currentMessageRoutine = {};
  Text->SetText(text);
  if (flash) currentMessageRoutine = StartRoutine(Flash(), "Flash");
}

// Loops until SetMessage stops it. With the defaults one cycle is 1.5 s on and 0.25 s off.
engine::Routine HundredWheelMessage::Flash() {
  for (;;) {
    Text->SetEnabled(true);
    co_await engine::Seconds(flashOnDuration);
    Text->SetEnabled(false);
    co_await engine::Seconds(flashOffDuration);
  }
}
