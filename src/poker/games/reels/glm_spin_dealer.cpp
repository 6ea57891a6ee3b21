/*
 * Adds the round multiplier to the front of the base deal, and splits a dealt top award in two:
 * its state completes at once, while a routine pays later.
 */
#include "poker/games/reels/glm_spin_dealer.h"

#include "poker/games/reels/glm_spin_bonus_animation_manager.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/hold.h"
#include "poker/round/hold_instructions.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

engine::Routine GLMSpinDealer::DealHands() {
  // The draw has to come before the base deal, because GLMSpinHand reads the multiplier when it
  // chooses masked or plain cards.
  if (GLMSpinBonusManager* manager = GLMSpinBonusManager::Instance()) manager->SetMultiplier();
  co_await SpinDealer::DealHands();
}

void GLMSpinDealer::HandleDealtTopAward() {
  LogManager::Log("Handle Dealt Top Award");
  instantDeal = false;
  // Completed before the payment, not after it: the routine waits for a Hold to be the active
  // state.
  StateComplete();
  StartRoutine(PayDealtTopAwardAfterAnimation(), "DealtTopAward");
}

engine::Routine GLMSpinDealer::PayDealtTopAwardAfterAnimation() {
  // A missing state machine counts as not ready, and a running animation holds the payment back
  // even in the hold state.
  co_await engine::Until([] {
    const StateManager* machine = StateManager::_instance();
    return machine && dynamic_cast<Hold*>(machine->ActiveState()) && !GLMSpinBonusAnimationManager::IsAnimating();
  });
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayTopAward();
  HoldTheDealOnEveryHand();
  if (HoldInstructions* instructions = HoldInstructions::Instance()) instructions->SetBottomBarText(false);
  EvaluateDealtTopAwardOnBetHands();
  BeginRollupWithoutCountUp();
}
