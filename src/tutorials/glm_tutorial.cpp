/*
 * Builds the multiplier run on the base tutorial's steps, replacing the second deal's trigger with
 * the bet-max press. After the first win that press takes the charge, moves the multiplier display
 * into the overlay, forces the multiplier and starts a routine that deals once the animation is
 * over. The second draw then pays the multiplied win, and completing the tutorial puts the display
 * back.
 */
#include "tutorials/glm_tutorial.h"

#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "economy/xp_manager.h"
#include "engine/button.h"
#include "engine/rect_transform.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "poker/core/eval_type.h"
#include "poker/games/multihand/glm_manager.h"
#include "poker/round/bet_manager.h"
#include "poker/round/win_amount_helper.h"
#include "services/telemetry/velkrin.h"

void GLMTutorial::StartTutorial() {
  CardavelTutorial::StartTutorial();
  SetShown(betMaxArrow, false);
  betMaxTaken_ = false;
  SetInteractable(betMaxButton, true);
  // The second deal is the bet max's; the deal button only shows where it would be.
  SetInteractable(dealButtonStep3, false);
}

void GLMTutorial::DrawStep2() {
  const float d = DEAL_TIME;
  engine::Sequence& reveal = BeginFirstDraw();
  reveal.InsertCallback(0.5f + d, [this] {
    CountWin(FirstWinShown, 2.6f);
    SetInstruction("4 OF A KIND!\nBET MAX TO ENABLE MULTIPLIERS!");
    PayCoins(FirstWinCoins, 1);
  });
  // Comes three seconds after the win is shown, which leaves room for its 2.6 second count.
  reveal.InsertCallback(3.5f + d, [this] {
    SetShown(betMaxArrow, true);
    NextStep();
    Velkrin::LogTutorialStep("4 Aces Step");
  });
}

void GLMTutorial::BetMaxPressed() {
  if (betMaxTaken_) return;
  // A charge that fails returns before the flag is set, so the button stays usable for another
  // press.
  if (!Charge(BetMaxCharge)) return;
  betMaxTaken_ = true;
  SetInteractable(betMaxButton, false);
  LiftMultiplierDisplay();
  ResetHand();
  SetShown(betMaxArrow, false);
  if (BetManager* bets = BetManager::_instance()) bets->SetBetMax();
  if (GLMManager* manager = GLMManager::Instance()) manager->GaffMultiplier(0, Multiplier);
  StartRoutine(DealAfterMultiplier());
}

void GLMTutorial::LiftMultiplierDisplay() {
  if (!glmMultiplierObject)
    if (const GLMManager* manager = GLMManager::Instance(); manager && manager->multiplierObject)
      glmMultiplierObject = manager->multiplierObject->Rect();
  // With no display or no overlay parent the hand goes on, and lifted_ stays false so nothing is
  // put back later.
  if (!glmMultiplierObject || !glmMultiplierObjectTutorialParent) return;
  engine::SceneObject& display = glmMultiplierObject->Object();
  engine::SceneObject* parent = display.Parent();
  // Parent and sibling index must be read before SetParent, which changes both.
  glmMultiplierParent = parent ? parent->Rect() : nullptr;
  glmMultiplierIndex = display.SiblingIndex();
  display.SetParent(&glmMultiplierObjectTutorialParent->Object());
  lifted_ = true;
  StartRoutine(SetMultiplierObjectPosition());
}

engine::Routine GLMTutorial::SetMultiplierObjectPosition() {
  co_await engine::NextFrame{};
  if (glmMultiplierObject) glmMultiplierObject->SetAnchoredPosition({498.0f, -673.0f});
}

void GLMTutorial::ResetHand() {
  SetShown(dealButtonStep3, false);
  Click();
  HideSecondHandsTable();
}

engine::Routine GLMTutorial::DealAfterMultiplier() {
  // The manager is looked up again at each check, so the deal isn't held up when there is none.
  co_await engine::While([] {
    const GLMManager* manager = GLMManager::Instance();
    return manager && manager->IsAnimating;
  });
  DealStep3();
}

void GLMTutorial::DealStep3() {
  // The bet max has taken this hand's charge.
  RevealSecondDeal(fmt::format("YOU GOT A {0}X MULTIPLIER!\nHOLD THE JACKS AND GO FOR THREE OF A KIND!", Multiplier));
}

void GLMTutorial::DrawStep3() {
  const float winAt = 1.3f + 2 * DEAL_TIME;
  engine::Sequence& reveal = BeginSecondDraw();
  reveal.InsertCallback(winAt, [this] {
    // Widened before multiplying, so the product is 64-bit. If the helper gave 18, the player
    // would see 36 credits and be paid 180 coins.
    const std::int64_t shown = std::int64_t{WinAmountHelper::GetWinFor(BetMaxCharge, EvalType::ThreeKind)} * Multiplier;
    CountWin(shown, CreditManager::GetRollupLength(shown));
    SetInstruction("YOU GOT IT!\nYOU WON CREDITS AND EARNED XP!");
    PayCoins(shown * CoinsPerCreditShown);
  });
  FinishSecondDraw(reveal, winAt);
}

void GLMTutorial::ReturnMultiplierDisplay() {
  // Clearing lifted_ makes a second call do nothing, so the display is moved back once for each
  // lift.
  if (!lifted_ || !glmMultiplierObject) return;
  lifted_ = false;
  engine::SceneObject* parent = glmMultiplierParent ? &glmMultiplierParent->Object() : nullptr;
  glmMultiplierObject->Object().SetParent(parent, glmMultiplierIndex);
}

void GLMTutorial::CompleteTutorial() {
  CardavelTutorial::CompleteTutorial();
  ReturnMultiplierDisplay();
  // Runs whether or not the display was lifted, so the forced multiplier doesn't outlast the
  // tutorial.
  if (GLMManager* manager = GLMManager::Instance()) manager->ResetMultiplier();
}
