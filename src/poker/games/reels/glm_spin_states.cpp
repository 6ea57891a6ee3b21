/*
 * Hooks the bonus round into the round states: each start does its own step before the base start,
 * and only the hold puts the base start off, in a routine.
 */
#include "poker/games/reels/glm_spin_states.h"

#include "poker/games/reels/glm_spin_bonus_animation_manager.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/round/hold_instructions.h"

namespace {

void ShowHoldInstructions(bool shown) {
  if (HoldInstructions* instructions = HoldInstructions::Instance()) instructions->SetBottomBarText(shown);
}

}  // namespace

void GLMSpinDeal::OnStart() {
  if (GLMSpinBonusManager* manager = GLMSpinBonusManager::Instance()) manager->EnterDealState();
  SpinDealState::OnStart();
}

void GLMSpinHold::OnStart() {
  // Raised before the wait begins, so an animation that a handler starts right away is already
  // running when IsAnimating is first asked.
  GLMSpinBonusManager::OnBonusStart.Raise();
  StartRoutine(StartHoldingAfterAnimation(), "StartHoldingAfterAnimation");
}

engine::Routine GLMSpinHold::StartHoldingAfterAnimation() {
  co_await engine::Until([] { return !GLMSpinBonusAnimationManager::IsAnimating(); });
  ShowHoldInstructions(true);
  // The base start runs only here, so the hold's own set-up also waits for the animation to
  // finish.
  Hold::OnStart();
}

void GLMSpinDrawState::OnStart() {
  ShowHoldInstructions(false);
  SpinDrawState::OnStart();
}

void GLMRollup::OnStart() {
  if (GLMSpinBonusManager* manager = GLMSpinBonusManager::Instance()) manager->EnterRollUpState();
  SpinRollupState::OnStart();
}
