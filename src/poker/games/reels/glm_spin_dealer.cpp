#include "poker/games/reels/glm_spin_dealer.h"

#include <algorithm>

#include "poker/games/reels/glm_spin_bonus_animation_manager.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/round/audio_controller.h"
#include "poker/round/game_audio.h"
#include "poker/round/hold.h"
#include "poker/round/hold_instructions.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "shell/log_manager.h"

engine::Routine GLMSpinDealer::DealHands() {
  if (GLMSpinBonusManager* manager = GLMSpinBonusManager::Instance()) manager->SetMultiplier();
  co_await SpinDealer::DealHands();
}

void GLMSpinDealer::HandleDealtTopAward() {
  LogManager::Log("Handle Dealt Top Award");
  instantDeal = false;
  StateComplete();
  StartRoutine(PayDealtTopAwardAfterAnimation(), "DealtTopAward");
}

engine::Routine GLMSpinDealer::PayDealtTopAwardAfterAnimation() {
  co_await engine::Until([] {
    const StateManager* machine = StateManager::_instance();
    return machine && dynamic_cast<Hold*>(machine->ActiveState()) && !GLMSpinBonusAnimationManager::IsAnimating();
  });
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayTopAward();
  CopyMainHandDealToOtherHands(false, false);
  // The copies' deal spins would land fillers on the outer rows after the holds.
  StopAllSpinning();
  const int cards = hands.empty() || !hands.front() ? 0 : static_cast<int>(hands.front()->Cards.size());
  for (int p = 0; p < cards; ++p) HoldCard(p, true);
  if (HoldInstructions* instructions = HoldInstructions::Instance()) instructions->SetBottomBarText(false);
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i)
    if (auto* hand = dynamic_cast<SpinHand*>(hands[static_cast<std::size_t>(i)])) hand->OnEvaluateDealtTopAward();
  StateManager* machine = StateManager::_instance();
  State* state = machine ? machine->BeginState<States::Rollup>() : nullptr;
  if (!state) {
    LogManager::LogError("State not returned.");
    co_return;
  }
  if (auto* rollup = dynamic_cast<States::Rollup*>(state)) rollup->SkipRollup();
}
