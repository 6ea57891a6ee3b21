/*
 * Plays the bonus door sequences as a chain of tweens and callbacks, each step starting the next.
 * StartBonus grows the large multiplier, closes the door, holds it and opens it; EndBonus does the
 * same without the multiplier, over the win. Artwork and digits are set while the door is still
 * open, and the caller's onClosed runs while it covers the board. Missing scene objects shorten or
 * skip a movement, but the callbacks still run.
 */
#include "keno/games/four_card_ambrel_bonus_animation.h"

#include <string>
#include <utility>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/routine.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "keno/games/ambrel_sprite_numbers.h"
#include "keno/games/four_card_ambrel_audio.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "shell/audio_controller.h"

namespace {

FourCardAmbrelAudio* Audio() { return AudioController::Get<FourCardAmbrelAudio>(); }

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowImage(engine::Image* image, bool shown) {
  if (image) image->Object().SetActive(shown);
}

// The board's multiplier picture of 3, 4 or 5, glowing or plain; none for another value.
std::shared_ptr<const engine::Sprite> MultiplierSprite(int multiplier, bool glow) {
  const FourCardAmbrelKenoCardDisplayController* board = FourCardAmbrelKenoCardDisplayController::Instance();
  if (!board) return nullptr;
  const auto& sprites = glow ? board->multiplierSpritesWithGlow : board->multiplierSprites;
  // A multiplier of 3 gives index 0 and 5 gives index 2; 2 gives -1, which the range check turns
  // into no picture.
  const int index = multiplier - 3;
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void FourCardAmbrelBonusAnimation::OnEnable() { instance_ = this; }

void FourCardAmbrelBonusAnimation::OnDisable() {
  // Only the published component clears the pointer, so disabling an older one does not remove a
  // newer one that took its place.
  if (instance_ == this) instance_ = nullptr;
}

// The scene places the door open; it stays off until a bonus closes it.
void FourCardAmbrelBonusAnimation::Start() {
  ShowImage(largeMultiplier, false);
  EnableBonusPanel(false);
}

void FourCardAmbrelBonusAnimation::EnableBonusPanel(bool on) {
  if (bonusPanel) bonusPanel->Object().SetActive(on);
}

void FourCardAmbrelBonusAnimation::SetPanelSprites(PanelState state) {
  // The three calls compare against one state, so showing one artwork hides the other two.
  Show(startSprite, state == PanelState::Start);
  Show(finalWinSprite, state == PanelState::EndWin);
  Show(finalNoWinSprite, state == PanelState::EndLoss);
}

void FourCardAmbrelBonusAnimation::SetFinalSprites(std::int64_t win) {
  SetPanelSprites(win > 0 ? PanelState::EndWin : PanelState::EndLoss);
}

void FourCardAmbrelBonusAnimation::ShowActiveMultiplierDisplay(std::shared_ptr<const engine::Sprite> sprite,
                                                              Action callBack) {
  if (largeMultiplier) largeMultiplier->sprite = std::move(sprite);
  ShowImage(largeMultiplier, true);
  if (FourCardAmbrelAudio* audio = Audio()) audio->MultiplierAppear();
  engine::RectTransform* large = largeMultiplier ? largeMultiplier->Object().Rect() : nullptr;
  if (!large) {
    // With nothing to scale, the wait covers both phases, 0.6 + 1.5 = 2.1 s, so callBack comes at
    // the same time as with the tween.
    WaitThenCallBack(LargeMultiplierScaleTime + LargeMultiplierDisplayTime, std::move(callBack));
    return;
  }
  // Starts from nothing in x and y, so the tween has something to grow from even when the
  // multiplier was shown before.
  large->SetLocalScale({0.0f, 0.0f, 1.0f});
  engine::Tweens::Scale(*large, 1.0f, LargeMultiplierScaleTime)
      .SetTarget(this)
      .OnComplete([this, callBack = std::move(callBack)] { WaitThenCallBack(LargeMultiplierDisplayTime, callBack); });
}

void FourCardAmbrelBonusAnimation::HideActiveMultiplierDisplay() {
  if (engine::RectTransform* large = largeMultiplier ? largeMultiplier->Object().Rect() : nullptr)
    large->SetLocalScale({0.0f, 0.0f, 1.0f});
  ShowImage(largeMultiplier, false);
}

void FourCardAmbrelBonusAnimation::DisplayWinnings(std::int64_t win) {
  if (win <= 0) {
    // Old digits are cleared, so a bonus without a win does not show the previous one.
    HideWinnings();
    return;
  }
  if (spriteNumbers) spriteNumbers->DisplayNumber(win, false);
}

void FourCardAmbrelBonusAnimation::HideWinnings() {
  if (spriteNumbers) spriteNumbers->DisplayNumber(0, true);
}

void FourCardAmbrelBonusAnimation::WaitThenCallBack(float seconds, Action callBack) {
  // The lambda captures nothing and takes its values as parameters, which the coroutine keeps in
  // its frame. Captures would be gone after the first pause, as the lambda object itself is
  // temporary.
  StartRoutine([](float wait, Action then) -> engine::Routine {
    co_await engine::Seconds(wait);
    if (then) then();
  }(seconds, std::move(callBack)));
}

// With the scene complete, onClosed comes after 0.6 + 1.5 + 1 = 3.1 s and onOpened after another 3
// + 1 s, at 7.1 s.
void FourCardAmbrelBonusAnimation::StartBonus(int multiplier, Action onClosed, Action onOpened) {
  ShowActiveMultiplierDisplay(
      MultiplierSprite(multiplier, true),
      [this, multiplier, onClosed = std::move(onClosed), onOpened = std::move(onOpened)] {
        // The door is switched on and dressed before it moves, so it never slides in with the last
        // bonus's win or artwork.
        EnableBonusPanel(true);
        HideWinnings();
        SetStartSprites();
        // The board takes the picture's index, not the multiplier: 4 is passed as 1, matching
        // MultiplierSprite.
        if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance())
          board->UpdateMultiplierSpite(multiplier - 3);
        if (startMulti) startMulti->sprite = MultiplierSprite(multiplier, false);
        CloseBonusPanel(
            [this, onClosed, onOpened] {
              // The large multiplier stays up until the door is shut, then goes before the board
              // is changed.
              HideActiveMultiplierDisplay();
              if (onClosed) onClosed();
              OpenBonusPanels(onOpened, ClosedDuration, false);
            },
            0.0f);
      });
}

// The door goes off once it has opened (TimeShowingEndOfBonusRound after the start), not by a
// separate timer that could cut the opening short and lose the roll-up behind it.
void FourCardAmbrelBonusAnimation::EndBonus(std::int64_t bonusWin, Action onClosed, Action onOpened) {
  // The door shuts at 1 s, when onClosed runs, starts to open at 4 s and is open at 5 s, when
  // onOpened runs.
  EnableBonusPanel(true);
  SetFinalSprites(bonusWin);
  DisplayWinnings(bonusWin);
  CloseBonusPanel(
      [this, onClosed = std::move(onClosed), onOpened = std::move(onOpened)] {
        if (onClosed) onClosed();
        OpenBonusPanels(onOpened, ClosedDuration, false);
      },
      0.0f);
}

void FourCardAmbrelBonusAnimation::CloseBonusPanel(Action action, float delay) {
  if (FourCardAmbrelAudio* audio = Audio()) audio->BonusDoorClose();
  // Without a door the action runs at once and the delay is ignored, so the sequence goes on
  // instead of stalling.
  engine::RectTransform* door = bonusPanel ? bonusPanel->Object().Rect() : nullptr;
  if (!door) {
    if (action) action();
    return;
  }
  // Position 0 is closed and OpenPosition, -1080, is open; both ways take CloseDuration.
  engine::Tweens::AnchorPosY(*door, 0.0f, CloseDuration).SetDelay(delay).SetTarget(this).OnComplete(std::move(action));
}

void FourCardAmbrelBonusAnimation::OpenBonusPanels(Action action, float delay, bool silent) {
  if (!silent)
    if (FourCardAmbrelAudio* audio = Audio()) audio->BonusDoorOpen();
  engine::RectTransform* door = bonusPanel ? bonusPanel->Object().Rect() : nullptr;
  if (!door) {
    if (action) action();
    return;
  }
  engine::Tweens::AnchorPosY(*door, OpenPosition, CloseDuration)
      .SetDelay(delay)
      .SetTarget(this)
      .OnComplete([this, action = std::move(action)] {
        // Off once open, not at a fixed time that could cut the opening short.
        HideWinnings();
        // The door goes off before the action runs, so an action that switches it on again is not
        // undone.
        EnableBonusPanel(false);
        if (action) action();
      });
}
