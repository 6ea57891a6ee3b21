/*
 * Keeps the double game's pay rows, bonus prompt and round summary in step with bets and
 * multipliers. The pay rows follow the event the bonus manager raises with each new total. The
 * prompt chooses its boxes from the first hand's bonus bet, and when the rollup begins it swaps
 * them for the face of the total just won. The summary is filled from outside through Show and
 * hides itself on a bet change. Each subscription is taken in OnEnable and released in OnDisable.
 */
#include "poker/games/multihand/dglm_displays.h"

#include <string>

#include "engine/canvas_group.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/games/multihand/dglm_bonus.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/rollup.h"
#include "poker/round/side_cat.h"
#include "poker/round/state_manager.h"
#include "poker/round/win_amount_helper.h"

namespace {

std::int32_t FirstBonusBet() {
  const BetManager* bets = BetManager::_instance();
  // No bet manager or an empty list counts as no bonus bet.
  return bets && !bets->BonusBets.empty() ? bets->BonusBets.front() : 0;
}

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void DGLMSideCat::UpdateMultiplier(std::int32_t bet, int multiplier) {
  // Widened before multiplying: 20 times a win of 200,000,000 is 4,000,000,000, more than a signed
  // 32-bit number holds.
  if (engine::Text* label = WinLabel())
    label->text = std::to_string(static_cast<std::int64_t>(multiplier) * WinAmountHelper::GetWinFor(bet, Eval()));
}

void DGLMSideCatController::OnEnable() {
  SideCatController::OnEnable();
  // The handler captures this, so the subscription must be dropped in OnDisable before the
  // controller can go away.
  multiplierChanged_ = DGLMBonusManager::onMultiplierChanged.Subscribe([this](int multi) { OnMultiplierChanged(multi); });
}

void DGLMSideCatController::OnDisable() {
  SideCatController::OnDisable();
  multiplierChanged_.Reset();
}

void DGLMSideCatController::OnMultiplierChanged(int multi) {
  const BetManager* bets = BetManager::_instance();
  // Until the bets are initialised the rows are priced at a bet of 1. Rows of another type are
  // passed over below.
  const std::int32_t bet = bets && bets->Initialised ? bets->GetBetForHand(0) : 1;
  for (SideCat* row : sideCats)
    if (auto* doubleRow = dynamic_cast<DGLMSideCat*>(row)) doubleRow->UpdateMultiplier(bet, multi);
}

void DGLMBetNag::Start() {
  const Dealer* dealer = Dealer::_instance();
  // StateBegins and OnBetChanged choose the layout from this flag, which is read from the dealer
  // once, here.
  SingleHand = dealer && dealer->NumHands() == 1;
}

void DGLMBetNag::OnEnable() {
  GLMBetNag::OnEnable();
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { StateBegins(state); });
}

void DGLMBetNag::OnDisable() {
  GLMBetNag::OnDisable();
  stateBegins_.Reset();
}

void DGLMBetNag::OnBetChanged() {
  // Any bet refresh takes away the last game's result before the boxes for the new bet are chosen.
  SetActive(lastGamePaid, false);
  const std::int32_t bonus = FirstBonusBet();
  if (bonus > 0) {
    SetActive(betNag, false);
    if (!SingleHand) {
      SetActive(betMaxObject, true);
    } else {
      // In the one-hand layout a bonus bet of 1 shows the bonus box and a bet of 2 the bet-max
      // box. With more hands any bonus bet shows the bet-max box.
      SetActive(betMaxObject, bonus == 2);
      SetActive(singleBonusBox, bonus == 1);
    }
    return;
  }
  SetActive(betNag, true);
  SetActive(betMaxObject, false);
  HideSingleBonusBox();
}

void DGLMBetNag::StateBegins(State* state) {
  if (dynamic_cast<States::Deal*>(state)) {
    // A new deal goes through the same choice as a bet change, which also clears what the last
    // rollup showed.
    OnBetChanged();
    return;
  }
  if (!dynamic_cast<States::Rollup*>(state)) return;
  const DGLMBonusManager* manager = DGLMBonusManager::Instance();
  if (!manager) return;
  const int deal = manager->Multiplier, draw = manager->DrawMultiplier;
  // Passes when at least one multiplier was won: 2 and 1 count as 2, while 1 and 1 count as 0 and
  // leave the prompt as it is.
  if ((deal >= 2 ? deal : 0) + (draw >= 2 ? draw : 0) < 2) return;
  SetLastGamePaid();
  SetActive(betNag, false);
  SetActive(betMaxObject, false);
  HideSingleBonusBox();
}

void DGLMBetNag::SetLastGamePaid() {
  const DGLMBonusManager* manager = DGLMBonusManager::Instance();
  // The face is set before the box is shown, and it must be read while the round's multipliers
  // still stand, since a reset brings the total back to 1.
  if (lastGamePaidMultiplier && manager) lastGamePaidMultiplier->sprite = manager->GetLastGamePaidSprite();
  SetActive(lastGamePaid, true);
}

void DGLMBetNag::HideSingleBonusBox() {
  // With more than one hand the box is left untouched.
  if (SingleHand) SetActive(singleBonusBox, false);
}

// Without a canvas group on this object Show still fills the labels, but neither Show nor Hide
// changes what is visible.
void DGLMRoundMultiplierInfo::Awake() { _fadeGroup = GetComponent<engine::CanvasGroup>(); }

void DGLMRoundMultiplierInfo::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { Hide(); });
}

void DGLMRoundMultiplierInfo::OnDisable() { betChanged_.Reset(); }

void DGLMRoundMultiplierInfo::Show(int dealMultiplier, int drawMultiplier) {
  if (dealLabel) dealLabel->text = std::to_string(dealMultiplier) + "X";
  if (drawLabel) drawLabel->text = std::to_string(drawMultiplier) + "X";
  if (_fadeGroup) _fadeGroup->alpha = 1.0f;
}

void DGLMRoundMultiplierInfo::Hide() {
  // Hiding changes the alpha and leaves the object active, so the bet subscription lives on while
  // the summary is out of sight.
  if (_fadeGroup) _fadeGroup->alpha = 0.0f;
}
