/*
 * Drives the reel game's visual effects from events, without changing the round's results. Each
 * component looks up its targets in Awake, subscribes in OnEnable and lets go in OnDisable, so
 * handlers run only while it is enabled. Line events control the fire and line animations, the
 * bonus status controls the picture and the bet reminder, and state changes trigger the reminder
 * and the big win animator. Missing targets are skipped.
 */
#include "poker/games/reels/vl_spin_views.h"

#include "engine/animator.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "poker/games/multihand/vl_bonus_controller.h"
#include "poker/games/multihand/vl_hand_multiplier.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"

void VLSpinHandFireController::Awake() {
  _handLineMultiplierController = GetComponent<VLHandMultiplierController>();
  // Must follow the controller lookup, because HideAll skips the line views while that pointer is
  // null.
  HideAll();
  _paylineRenderer = Object().GetComponentInChildren<PaylineRenderer>(true);
}

void VLSpinHandFireController::OnEnable() {
  // Relies on Awake having found the renderer; with none, nothing is subscribed and the effects
  // stay hidden.
  if (!_paylineRenderer) return;
  hideAll_ = _paylineRenderer->OnHideAllLines.Subscribe([this] { OnHideAllLines(); });
  showLine_ = _paylineRenderer->OnShowWinningsLine.Subscribe([this](const PaylineWinInfo& win) { OnShowWinningsLine(win); });
  showAll_ = _paylineRenderer->OnShowAllWinningsLines.Subscribe(
      [this](const std::vector<PaylineWinInfo>& wins) { OnShowAllWinningsLines(wins); });
}

// The handlers capture this object, so the subscriptions must not outlive it.
void VLSpinHandFireController::OnDisable() {
  hideAll_.Reset();
  showLine_.Reset();
  showAll_.Reset();
}

void VLSpinHandFireController::HideAll() {
  if (WinIndicatorFire) WinIndicatorFire->SetActive(false);
  if (_handLineMultiplierController) _handLineMultiplierController->HideAllWinAnimation();
}

void VLSpinHandFireController::OnHideAllLines() { HideAll(); }

void VLSpinHandFireController::OnShowWinningsLine(const PaylineWinInfo& winInfo) {
  // Hiding comes before the multiplier test so that stepping from a multiplied line to one paid at
  // 1 clears the previous line's fire and animation.
  HideAll();
  if (winInfo.Multiplier <= 1) return;
  if (_handLineMultiplierController) _handLineMultiplierController->ShowWinAnimation(winInfo.paylineIndex, true);
  if (WinIndicatorFire) WinIndicatorFire->SetActive(true);
}

void VLSpinHandFireController::OnShowAllWinningsLines(const std::vector<PaylineWinInfo>& winInfos) {
  if (!_handLineMultiplierController) return;
  // Lines paid at 1 are passed over: multipliers 1, 3 and 2 animate only the second and third
  // wins.
  for (const PaylineWinInfo& win : winInfos)
    if (win.Multiplier > 1) _handLineMultiplierController->ShowWinAnimation(win.paylineIndex, true);
}

void VLBonusActiveToggleImage::Awake() { _image = GetComponent<engine::Image>(); }

void VLBonusActiveToggleImage::OnEnable() {
  activeChanged_ = VL::VLBaseBonusController::OnActiveStatusChanged.Subscribe([this](bool active) { OnActiveChanged(active); });
}

void VLBonusActiveToggleImage::OnDisable() { activeChanged_.Reset(); }

void VLBonusActiveToggleImage::OnActiveChanged(bool active) {
  if (_image) _image->sprite = active ? ActiveSprite : InactiveSprite;
}

void VLSpinBetNag::Awake() { _animator = GetComponent<engine::Animator>(); }

void VLSpinBetNag::OnEnable() {
  activeChanged_ = VL::VLBaseBonusController::OnActiveStatusChanged.Subscribe([this](bool active) { SetActiveStatus(active); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void VLSpinBetNag::OnDisable() {
  activeChanged_.Reset();
  stateBegins_.Reset();
}

void VLSpinBetNag::SetActiveStatus(bool active) {
  // Remembered for OnStateBegins, which plays the reminder only while the bonus is active.
  _bonusActive = active;
  if (!_animator) return;
  _animator->SetBool(Active, active);
  // Fires on every event that reports active, while an inactive event only lowers the flag.
  if (active) _animator->SetTrigger(Play);
}

void VLSpinBetNag::OnStateBegins(State* state) {
  if (!_animator || !_bonusActive) return;
  // The wins are searched only when an Idle begins; a Deal plays the reminder without looking at
  // them.
  if (dynamic_cast<States::Deal*>(state) || (dynamic_cast<Idle*>(state) && HasMultiplierWin())) _animator->SetTrigger(Play);
}

// Both conditions must hold for the same line: a multiplier of 4 with no wins does not count, nor
// does a win paid at 1. Null hands and hands that are not reel hands fail the cast and are
// skipped.
bool VLSpinBetNag::HasMultiplierWin() {
  const Dealer* dealer = Dealer::_instance();
  if (!dealer) return false;
  for (const Hands::Hand* hand : dealer->hands)
    if (const auto* reelHand = dynamic_cast<const SpinHand*>(hand))
      for (const PaylineWinInfo& win : reelHand->GetWinInfos())
        if (win.Multiplier > 1 && win.wins > 0) return true;
  return false;
}

void VLSpinBigWin::Awake() { _animator = GetComponent<engine::Animator>(); }

void VLSpinBigWin::OnEnable() {
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void VLSpinBigWin::OnDisable() { stateBegins_.Reset(); }

void VLSpinBigWin::OnStateBegins(State* state) {
  if (!_animator || !dynamic_cast<States::Rollup*>(state)) return;
  const Dealer* dealer = Dealer::_instance();
  // The limit is inclusive: with Limit 500 a total win of 500 switches the animator on and 499
  // does not.
  if (dealer && dealer->TotalWin() >= Limit) _animator->SetEnabled(true);
}
