#include "keno/games/four_card_ambrel_bonus_animation.h"

#include <string>
#include <utility>

#include "engine/image.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "engine/tweens.h"
#include "keno/games/four_card_ambrel_audio.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "poker/round/audio_controller.h"

namespace {

FourCardAmbrelAudio* Audio() { return AudioController::Get<FourCardAmbrelAudio>(); }

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowText(engine::Text* text, bool shown) {
  if (text) text->Object().SetActive(shown);
}

void ShowImage(engine::Image* image, bool shown) {
  if (image) image->Object().SetActive(shown);
}

// The board's multiplier picture of 3, 4 or 5, glowing or plain; none for another value.
std::shared_ptr<const engine::Sprite> MultiplierSprite(int multiplier, bool glow) {
  const FourCardAmbrelKenoCardDisplayController* board = FourCardAmbrelKenoCardDisplayController::Instance();
  if (!board) return nullptr;
  const auto& sprites = glow ? board->multiplierSpritesWithGlow : board->multiplierSprites;
  const int index = multiplier - 3;
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void FourCardAmbrelBonusAnimation::OnEnable() { instance_ = this; }

void FourCardAmbrelBonusAnimation::OnDisable() {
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
  Show(startSprite, state == PanelState::Start);
  Show(finalWinSprite, state == PanelState::EndWin);
  Show(finalNoWinSprite, state == PanelState::EndLoss);
}

void FourCardAmbrelBonusAnimation::StartBonus(int multiplier, Action onClosed, Action onOpened) {
  if (largeMultiplier) largeMultiplier->sprite = MultiplierSprite(multiplier, true);
  ShowImage(largeMultiplier, true);
  if (engine::RectTransform* large = largeMultiplier ? largeMultiplier->Object().Rect() : nullptr) {
    large->SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::Tweens::Scale(*large, 1.0f, LargeMultiplierScaleTime).SetTarget(this);
  }
  if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance()) board->UpdateMultiplierSpite(multiplier - 3);
  if (startMulti) startMulti->sprite = MultiplierSprite(multiplier, false);
  if (FourCardAmbrelAudio* audio = Audio()) audio->MultiplierAppear();
  EnableBonusPanel(true);
  ShowText(winLabel, false);
  SetPanelSprites(PanelState::Start);
  const float shown = LargeMultiplierScaleTime + LargeMultiplierDisplayTime;
  CloseBonusPanel(
      [this, onClosed = std::move(onClosed), onOpened = std::move(onOpened)] {
        ShowImage(largeMultiplier, false);
        if (onClosed) onClosed();
        OpenBonusPanels(onOpened, ClosedDuration, false);
      },
      shown);
}

void FourCardAmbrelBonusAnimation::EndBonus(std::int64_t bonusWin, Action onClosed, Action onOpened) {
  EnableBonusPanel(true);
  SetPanelSprites(bonusWin > 0 ? PanelState::EndWin : PanelState::EndLoss);
  if (winLabel) winLabel->text = bonusWin > 0 ? std::to_string(bonusWin) : "";
  ShowText(winLabel, bonusWin > 0);
  CloseBonusPanel(
      [this, onClosed = std::move(onClosed), onOpened = std::move(onOpened)] {
        if (onClosed) onClosed();
        OpenBonusPanels(onOpened, ClosedDuration, false);
      },
      0.0f);
}

void FourCardAmbrelBonusAnimation::CloseBonusPanel(Action action, float delay) {
  if (FourCardAmbrelAudio* audio = Audio()) audio->BonusDoorClose();
  engine::RectTransform* door = bonusPanel ? bonusPanel->Object().Rect() : nullptr;
  if (!door) {
    if (action) action();
    return;
  }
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
        ShowText(winLabel, false);
        EnableBonusPanel(false);
        if (action) action();
      });
}
