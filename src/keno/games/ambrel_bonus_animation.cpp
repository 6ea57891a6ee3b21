/*
 * Slides two door images over the table and away again, with callbacks at the closed and opened
 * moments. StartBonus and EndBonus choose the pictures, then chain ClosePanels into OpenPanels,
 * whose delay keeps the doors shut for a while. StartBonus switches the door images on and
 * EndBonus switches them off, so the two belong together in that order. The right door's tween
 * carries the completion callback for both.
 */
#include "keno/games/ambrel_bonus_animation.h"

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "keno/games/ambrel_audio.h"
#include "keno/games/ambrel_sprite_numbers.h"
#include "shell/audio_controller.h"

namespace {

AmbrelAudio* Audio() { return AudioController::Get<AmbrelAudio>(); }

engine::RectTransform* RectOf(engine::Image* door) { return door ? door->Object().Rect() : nullptr; }

}  // namespace

void AmbrelBonusAnimation::OnEnable() { instance_ = this; }

void AmbrelBonusAnimation::OnDisable() {
  // If another instance has been enabled in the meantime, it keeps its place.
  if (instance_ == this) instance_ = nullptr;
}

void AmbrelBonusAnimation::Start() { OpenPanels(nullptr, 0.0f, true); }

void AmbrelBonusAnimation::EnableDoors(bool enabled) {
  for (engine::Image* door : {panelLeft, panelRight})
    if (door) door->SetEnabled(enabled);
}

void AmbrelBonusAnimation::ShowTable(bool shown) {
  for (engine::CanvasGroup* layer : hiddenWhileShut)
    if (layer) layer->alpha = shown ? 1.0f : 0.0f;
}

void AmbrelBonusAnimation::ShowPictures(const Sprites& sprites) {
  // Both doors need a picture; with fewer than two they keep the ones they have.
  if (sprites.size() < 2) return;
  if (panelLeft) panelLeft->sprite = sprites[0];
  if (panelRight) panelRight->sprite = sprites[1];
}

void AmbrelBonusAnimation::StartBonus(Action onClosed, Action onOpened) {
  EnableDoors(true);
  AmbrelSpriteNumbers::HideDigits(numbers, numberSprites);
  ShowPictures(startSprites);
  ClosePanels([this, onClosed = std::move(onClosed), onOpened = std::move(onOpened)] {
    // The caller's work runs while the doors are shut and the table is hidden, before the opening
    // is set up.
    if (onClosed) onClosed();
    OpenPanels(onOpened, ClosedSeconds, false);
  });
}

void AmbrelBonusAnimation::EndBonus(std::int64_t bonusWin, Action onClosed, Action onOpened) {
  ShowPictures(bonusWin > 0 ? finalWinSprites : finalNoWinSprites);
  ClosePanels([this, bonusWin, onClosed = std::move(onClosed), onOpened = std::move(onOpened)] {
    DisplayWinnings(bonusWin);
    if (onClosed) onClosed();
    OpenPanels(onOpened, ClosedSeconds, false);
  });
  // The 5 seconds cover 1 for closing, 3 shut and 1 for opening, so the images go off as the doors
  // finish leaving.
  engine::Tweens::DelayedCall(DoorsOffAfterEnd, [this] { EnableDoors(false); }).SetTarget(this);
}

void AmbrelBonusAnimation::ClosePanels(Action action) {
  if (AmbrelAudio* audio = Audio()) audio->BonusDoorClose();
  action = [this, action = std::move(action)] {
    // Done on completion, not at the call, so the layers do not vanish while the doors are still
    // moving.
    ShowTable(false);
    if (action) action();
  };
  if (engine::RectTransform* left = RectOf(panelLeft))
    engine::Tweens::AnchorPosX(*left, 0.0f, MoveSeconds).SetTarget(this);
  engine::RectTransform* right = RectOf(panelRight);
  if (!right) {
    // With no right door there is no tween to wait for, so the action runs at once and the bonus
    // sequence still goes on.
    if (action) action();
    return;
  }
  engine::Tweens::AnchorPosX(*right, 0.0f, MoveSeconds).SetTarget(this).OnComplete(std::move(action));
}

void AmbrelBonusAnimation::OpenPanels(Action action, float delay, bool silent) {
  if (!silent)
    if (AmbrelAudio* audio = Audio()) audio->BonusDoorOpen();
  const int width = engine::Screen::Width();
  // One and a half screen widths to each side: a width of 1080 gives 1080 + 540 = 1620, so the
  // left door goes to -1620 and the right to 1620.
  const float away = static_cast<float>(width + width / 2);
  if (engine::RectTransform* left = RectOf(panelLeft))
    engine::Tweens::AnchorPosX(*left, -away, MoveSeconds)
        .SetDelay(delay)
        .SetTarget(this)
        .OnStart([this] {
          ShowTable(true);
          // Tied to the start of the move, because the win has to stay readable on the shut doors
          // during the delay.
          AmbrelSpriteNumbers::HideDigits(numbers, numberSprites);
        });
  engine::RectTransform* right = RectOf(panelRight);
  if (!right) {
    if (action) action();
    return;
  }
  engine::Tweens::AnchorPosX(*right, away, MoveSeconds).SetDelay(delay).SetTarget(this).OnComplete(std::move(action));
}

void AmbrelBonusAnimation::DisplayWinnings(std::int64_t win) {
  if (win <= 0) {
    AmbrelSpriteNumbers::HideDigits(numbers, numberSprites);
    return;
  }
  AmbrelSpriteNumbers::ShowDigits(numbers, numberSprites, win);
}
