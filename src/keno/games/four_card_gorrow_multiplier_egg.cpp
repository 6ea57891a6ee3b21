/*
 * Plays the landing of a multiplier egg in stages. Initialise sets the pictures and drawing order,
 * EggLanded starts the hatch animation, and that animation's event leads to EggHatched, which
 * plays the burst and reveals the multiplier. The caller's callback runs on a separate timer based
 * on the hatch clip's length, so it does not depend on the event arriving.
 */
#include "keno/games/four_card_gorrow_multiplier_egg.h"

#include "engine/animator.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/scene_object.h"

namespace {

// Only the first state's length counts. With no animator, controller or states the result is 0, so
// the waits built on it add no delay.
float FirstClipLength(const engine::Animator* animator) {
  if (!animator || !animator->Controller() || animator->Controller()->states.empty()) return 0.0f;
  return animator->Controller()->states.front().length;
}

}  // namespace

void FourCardGorrowMultiplierEgg::OnDisable() { hatchEvent_.Reset(); }

void FourCardGorrowMultiplierEgg::Initialise(std::shared_ptr<const engine::Sprite> multiplierSprite,
                                             std::shared_ptr<const engine::Sprite> eggSprite, bool golden) {
  SetMultiplierDisplay(std::move(multiplierSprite), std::move(eggSprite), golden);
  SetCanvasSortingOrders();
}

void FourCardGorrowMultiplierEgg::SetMultiplierDisplay(std::shared_ptr<const engine::Sprite> multiplierSprite,
                                                       std::shared_ptr<const engine::Sprite> eggSprite, bool golden) {
  if (auto* image = GetComponent<engine::Image>()) image->sprite = std::move(eggSprite);
  if (multiplierDisplay) multiplierDisplay->sprite = std::move(multiplierSprite);
  // The flag is only ever raised, so passing golden as false leaves an animator that already has
  // it set unchanged.
  if (golden)
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool(Golden, true);
}

void FourCardGorrowMultiplierEgg::SetCanvasSortingOrders() {
  // The game's layer: over the pay rows it lands on.
  constexpr int kGameLayer = 10;
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->sortingOrder = kGameLayer;
  if (speedLines)
    if (auto* canvas = speedLines->Object().GetComponent<engine::Canvas>()) canvas->sortingOrder = kGameLayer;
}

void FourCardGorrowMultiplierEgg::EggLanded(std::function<void()> callback) {
  if (speedLines) speedLines->Object().SetActive(false);
  if (eggHatchAnimator) {
    // Subscribed before the animator is enabled, so that an event early in the clip is not missed.
    // The handler captures this, which is why OnDisable resets it.
    hatchEvent_ = eggHatchAnimator->animationEvent.Subscribe([this](const std::string& function, const std::string&) {
      if (function == "EggHatched") EggHatched();
    });
    eggHatchAnimator->SetEnabled(true);
  }
  // Also started without a hatch animator: the wait is then zero and the callback still runs,
  // though EggHatched does not.
  StartRoutine(WaitForAnimationToFinish(eggHatchAnimator, std::move(callback)), "WaitForHatch");
}

engine::Routine FourCardGorrowMultiplierEgg::WaitForAnimationToFinish(engine::Animator* animator,
                                                                      std::function<void()> callback) {
  co_await engine::Seconds(FirstClipLength(animator));
  if (callback) callback();
}

void FourCardGorrowMultiplierEgg::EggHatched() {
  if (eggHatchAnimator) eggHatchAnimator->SetEnabled(false);
  if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
  // Without a burst to wait for, the multiplier appears at once.
  if (!eggBurstAnimator) {
    if (multiplierDisplay) multiplierDisplay->SetEnabled(true);
    return;
  }
  engine::SceneObject& burst = eggBurstAnimator->Object();
  burst.SetActive(true);
  engine::Image* multiplier = multiplierDisplay;
  // The lambda captures nothing and takes its values as parameters, because those are copied into
  // the coroutine's frame. Captures would live in the lambda object, which is gone once this
  // method returns while the routine is still waiting.
  auto routine = [](engine::SceneObject* burstObject, engine::Image* shown, float seconds) -> engine::Routine {
    co_await engine::Seconds(seconds);
    burstObject->SetActive(false);
    if (shown) shown->SetEnabled(true);
  };
  StartRoutine(routine(&burst, multiplier, FirstClipLength(eggBurstAnimator)), "Burst");
}
