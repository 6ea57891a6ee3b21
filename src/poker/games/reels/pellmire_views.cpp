/*
 * Shows a hand's win in a plain or a bonus form, marks the pay rows that can start the wheel, and
 * fits the columns and the bonus panel to the screen. ShowEvaluation fills the indicator's plain
 * form and, for a hand that activates the bonus, swaps to the bonus form through SetBonus. The
 * later steps, from EnableSpinButton to the wheel winnings, rewrite the bonus pay text without
 * changing the form, so they rely on that swap. A missing scene reference skips the part that
 * needs it.
 */
#include "poker/games/reels/pellmire_views.h"

#include <fmt/format.h>

#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/selectable.h"
#include "engine/text.h"
#include "poker/core/eval_labels.h"
#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/games/reels/pellmire_dealer.h"
#include "poker/games/reels/pellmire_prompts.h"
#include "poker/round/hand.h"
#include "shell/screen_safe_area.h"

namespace {

void ShowObject(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// --- hand view ------------------------------------------------------------------------------------

PellmireWinIndicator* PellmireHandInterface::Indicator() const { return dynamic_cast<PellmireWinIndicator*>(handIndicator); }

void PellmireHandInterface::Reset() {
  HandInterface::Reset();
  if (spinButton) spinButton->SetActive(false);
}

void PellmireHandInterface::ShowEvaluation(EvalType eval) {
  if (!handIndicator) return;
  const std::string label = EvalLabels::GetHandLabel(eval, false);
  const std::int32_t win = Hand ? Hand->Win() : 0;
  // Show comes first because it puts the plain form back; after SetBonus it would undo the swap.
  // An indicator of another type fails the cast in Indicator() and keeps the plain form.
  handIndicator->Show(label, win, eval, 1);
  PellmireWinIndicator* indicator = Indicator();
  if (indicator && Hand && PellmireBonusManager::BonusEnabled() && PellmireBonusManager::HandActivatesBonus(*Hand))
    indicator->SetBonus(label, win);
}


void PellmireHandInterface::EnableSpinButton() {
  if (spinButton) spinButton->SetActive(true);
  if (PellmireWinIndicator* indicator = Indicator()) indicator->SetSpinPending(Hand ? Hand->Win() : 0);
}

void PellmireHandInterface::ShowWheelWinnings(std::int32_t wheelWin) {
  if (PellmireWinIndicator* indicator = Indicator()) indicator->SetWheelWinnings(Hand ? Hand->Win() : 0, wheelWin);
}

// The hand's win already includes the wheel win here, so it is taken off again to get the paytable
// part: a win of 250 with 200 from the wheel reads "50 + 200".
void PellmireHandInterface::ShowWheelWinAfterSpin(std::int32_t wheelWin) {
  if (PellmireWinIndicator* indicator = Indicator())
    indicator->SetWheelWinnings((Hand ? Hand->Win() : 0) - wheelWin, wheelWin);
}

// --- indicator ------------------------------------------------------------------------------------

void PellmireWinIndicator::Awake() {
  if (bonus) _spinButton = bonus->GetComponentInChildren<engine::Selectable>(true);
}

void PellmireWinIndicator::Show(const std::string& label, std::int32_t win, EvalType /*evalType*/,
                                std::int32_t /*multiplier*/) {
  // An indicator that showed a bonus for the last hand would otherwise keep that form for this
  // one.
  SetBonusWinIndicator(false);
  SetText(evalLabel, label);
  SetText(winLabel, std::to_string(win));
  ShowObject(container, true);
}

void PellmireWinIndicator::SetBonusWinIndicator(bool state) {
  ShowObject(normal, !state);
  ShowObject(bonus, state);
}

void PellmireWinIndicator::SetBonus(const std::string& label, std::int32_t win) {
  SetBonusWinIndicator(true);
  SetText(bonusEvalLabel, label);
  SetText(bonusWinLabel, std::to_string(win));
  EnableSpinButton();
  ShowObject(container, true);
}

// Looks the button up again if Awake found none, then turns its input off. Despite the name, the
// button that becomes usable is the hand's own spinButton.
void PellmireWinIndicator::EnableSpinButton() {
  if (!_spinButton && bonus) _spinButton = bonus->GetComponentInChildren<engine::Selectable>(true);
  if (_spinButton) _spinButton->interactable = false;
}

void PellmireWinIndicator::SetSpinPending(std::int32_t handWin) { SetText(bonusWinLabel, fmt::format("{0}+Spin", handWin)); }

void PellmireWinIndicator::SetWheelWinnings(std::int32_t handWin, std::int32_t wheelWin) {
  SetText(bonusWinLabel, fmt::format("{0} + {1}", handWin, wheelWin));
}

// --- pay-category rows ----------------------------------------------------------------------------

void PellmireSideCat::SetBackgrounds(engine::Image* normal, engine::Image* bonusLeft, engine::Image* bonusRight) {
  normal_.Set(*this, normal);
  bonusLeft_.Set(*this, bonusLeft);
  bonusRight_.Set(*this, bonusRight);
}

engine::Image* PellmireSideCat::Normal() const { return normal_.Get(*this); }
engine::Image* PellmireSideCat::BonusLeft() const { return bonusLeft_.Get(*this); }
engine::Image* PellmireSideCat::BonusRight() const { return bonusRight_.Get(*this); }

void PellmireSideCat::Initialise(EvalType eval, bool isProgressiveEval, bool isLeft) {
  SideCat::Initialise(eval, isProgressiveEval, isLeft);
  SetBonusSideCat(false);
}

// A plain bet clears the mark, so a row marked at the maximum goes back to its normal background
// when the bet drops.
void PellmireSideCat::SetBet(std::int32_t bet) {
  SideCat::SetBet(bet);
  SetBonusSideCat(false);
}

void PellmireSideCat::SetMaxBet() {
  SideCat::SetMaxBet();
  // Marks the row after the base call. A category that cannot start the wheel keeps the state that
  // Initialise or the last SetBet left.
  if (PellmireBonusManager::IsPotentialBonusEval(Eval())) SetBonusSideCat(true);
}

// Shows one of three backgrounds: the normal one, or the bonus one for the row's own column. The
// win text changes colour with it, white on bonus and black on normal.
void PellmireSideCat::SetBonusSideCat(bool state) {
  const auto show = [](engine::Image* image, bool shown) {
    if (image) image->Object().SetActive(shown);
  };
  show(Normal(), !state);
  show(BonusLeft(), state && isLeftColumn);
  show(BonusRight(), state && !isLeftColumn);
  if (engine::Text* win = WinLabel()) win->color = state ? engine::Color::White() : engine::Color::Black();
}

// --- layouts --------------------------------------------------------------------------------------

void PellmireSideCatLayout::Start() {
  if (!ScreenSafeArea::IsWidescreen()) return;
  // The indents mirror each other, +140 on the left and -140 on the right; each column keeps its
  // height.
  if (leftColumn) leftColumn->SetAnchoredPosition({Indent, leftColumn->AnchoredPosition().y});
  if (rightColumn) rightColumn->SetAnchoredPosition({-Indent, rightColumn->AnchoredPosition().y});
}

engine::Routine PellmireTabletLayoutManager::RescaleBonusFeature() {
  if (!mainHandWidthReferenceTransform || !featureContentTransform || !featureLayoutElement ||
      !featureBackgroundTransform || referenceScalerWidth <= 0.0f) {
    // Still waits out the frame, so a caller sees the same timing whether or not there was a panel
    // to scale.
    co_await engine::EndOfFrame();
    co_return;
  }
  const float s = mainHandWidthReferenceTransform->Width() / referenceScalerWidth;
  const engine::Vector3 scale = featureContentTransform->LocalScale();
  // The factor multiplies the current scale and minimum height, so running the routine a second
  // time would apply it twice.
  featureContentTransform->SetLocalScale({scale.x * s, scale.y * s, scale.z * s});
  featureLayoutElement->minHeight *= s;
  const float w = featureBackgroundTransform->Width();
  // Half the width left beside the scaled background, damped by 2 - s as the scale grows. With s =
  // 1.2, 1000 available, no padding and w = 700, the gap is 1000 - 840 = 160 and off is 0.8 * 160
  // / 2 = 64, so the edges move out by 64 each. The width is read before the offsets change it.
  const float off = (2.0f - s) * (availableScreenWidth + horizontalPadding.x + horizontalPadding.y - s * w) / 2.0f;
  featureBackgroundTransform->SetOffsetMin({-off, featureBackgroundTransform->OffsetMin().y});
  featureBackgroundTransform->SetOffsetMax({off, featureBackgroundTransform->OffsetMax().y});
  co_await engine::EndOfFrame();
}
