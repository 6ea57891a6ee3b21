/*
 * Small scene components around the wheel bonus: a spin button, two kinds of flashing picture, a
 * switch for an animator and a prompt that follows the bet. They start their routines or
 * subscriptions when enabled or started, and the flashing ones stop theirs when disabled. The spin
 * button passes its click to the bonus manager, which decides what it means.
 */
#include "poker/games/reels/pellmire_prompts.h"

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/round/bet_manager.h"
#include "shell/screen_safe_area.h"

void PellmireSpinButton::Start() {
  // Clearing _enabled makes the choice permanent: SetActive does nothing from then on, and the
  // click is not subscribed.
  if (hideIfTablet && !ScreenSafeArea::IsWidescreen()) {
    _enabled = false;
    Object().SetActive(false);
    return;
  }
  _btn = GetComponent<engine::Button>();
  if (_btn) click_ = _btn->onClick.Subscribe([this] { OnButtonPressed(); });
}

void PellmireSpinButton::SetActive(bool enabled) {
  if (_enabled) Object().SetActive(enabled);
}

void PellmireSpinButton::OnButtonPressed() {
  if (PellmireBonusManager* bonus = PellmireBonusManager::_instance()) bonus->OnSpinButtonPressed();
}

// --- prompts --------------------------------------------------------------------------------------

void PellmireFlash::Awake() { _image = GetComponent<engine::Image>(); }

void PellmireFlash::OnEnable() { StartFlash(); }

void PellmireFlash::OnDisable() { StopFlash(); }

PellmireSpinButton* PellmireFlash::SpinButton() const {
  return Object().GetComponentInChildren<PellmireSpinButton>(true);
}

// Safe to call while already flashing: the old routine is stopped before a new one starts, so two
// never toggle the same picture. _flashState true means the next toggle goes to grey, which
// matches the white set here.
void PellmireFlash::StartFlash() {
  if (!_image) _image = GetComponent<engine::Image>();
  _flashState = true;
  if (_image) _image->color = engine::Color::White();
  StopFlash();
  repeat_ = StartRoutine(Repeat(), "Flash");
}

void PellmireFlash::StopFlash() {
  if (repeat_.Running()) StopRoutine(repeat_);
}

engine::Routine PellmireFlash::Repeat() {
  for (;;) {
    // Waits before the first toggle, so the prompt stays white for a full FlashTime after it
    // starts.
    co_await engine::Seconds(FlashTime);
    Flash();
  }
}

void PellmireFlash::Flash() {
  if (_image) _image->color = _flashState ? engine::Color{0.5f, 0.5f, 0.5f, 1.0f} : engine::Color::White();
  _flashState = !_flashState;
}

// --- flashing images ------------------------------------------------------------------------------

void FlashObjects::OnEnable() { _flashRoutine = StartRoutine(Flash(), "FlashObjects"); }

void FlashObjects::OnDisable() {
  if (_flashRoutine.Running()) StopRoutine(_flashRoutine);
}

// Sets the opaque state before its first wait, so images left half transparent when disabled are
// restored as soon as flashing resumes.
engine::Routine FlashObjects::Flash() {
  for (;;) {
    ChangeAllColours(objectToFlash, true);
    co_await engine::Seconds(FlashTime);
    ChangeAllColours(objectToFlash, false);
    co_await engine::Seconds(FlashTime);
  }
}

// Writes the whole colour, not just the alpha, so a tint set on an image is replaced by white.
// Empty entries are skipped.
void FlashObjects::ChangeAllColours(const std::vector<engine::Image*>& images, bool state) {
  for (engine::Image* image : images)
    if (image) image->color = engine::Color{1.0f, 1.0f, 1.0f, state ? 1.0f : 0.5f};
}

// --- animation end --------------------------------------------------------------------------------

void Pellmire::EndAnimation::Awake() { _animator = GetComponent<engine::Animator>(); }

void Pellmire::EndAnimation::DisableAnimator() {
  if (_animator) _animator->SetEnabled(false);
}

// --- bet prompt -----------------------------------------------------------------------------------

void WheelBetNag::OnEnable() { betChanged_ = BetManager::onBetChanged.Subscribe([this] { ChangeSprite(); }); }

// Drops the subscription, so bet changes do not touch the picture while the prompt is disabled.
void WheelBetNag::OnDisable() { betChanged_.Reset(); }

void WheelBetNag::ChangeSprite() {
  const BetManager* bets = BetManager::_instance();
  if (!betNagImage || !bets) return;
  // The total over the hands is compared, so the maximum per hand on fewer hands still shows the
  // nag picture.
  betNagImage->sprite = bets->GetTotalBet() == bets->GetMaximumTotalBet() ? betMaxSprite : nagSprite;
}
