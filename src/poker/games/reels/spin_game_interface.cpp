/*
 * Routes a jam press by the active state and keeps the panel's bet meter and buttons up to date.
 * In a deal or draw, the press stops the reels if one still turns; otherwise it goes to the win
 * presentation. In a roll-up it completes the counters and their sound. In other states it does
 * nothing.
 */
#include "poker/games/reels/spin_game_interface.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/text.h"
#include "poker/games/reels/drumvane_win_animator.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/round/bet_manager.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/deal.h"
#include "poker/round/draw.h"
#include "poker/round/game_audio.h"
#include "poker/round/hand.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"

namespace {

// Asks each hand's view; a hand without a reel view counts as still.
bool AnyHandSpinning(const SpinDealer& dealer) {
  return std::any_of(dealer.hands.begin(), dealer.hands.end(), [](const Hands::Hand* hand) {
    const auto* view = hand ? dynamic_cast<const SpinHandInterface*>(hand->Interface) : nullptr;
    return view && view->IsSpinning();
  });
}

}  // namespace

void SpinGameInterface::JamPressed() {
  const StateManager* machine = StateManager::_instance();
  // Without a state machine this is null, each cast below fails and the press is ignored.
  State* state = machine ? machine->ActiveState() : nullptr;
  SpinDealer* dealer = SpinDealer::_instance();
  DrumvaneWinAnimator* presentation = DrumvaneWinAnimator::Instance();
  if (dynamic_cast<States::Deal*>(state)) {
    if (dealer && AnyHandSpinning(*dealer))
      dealer->DealInstantly();
    else if (presentation)
      presentation->JamAnimateWins();
  } else if (dynamic_cast<States::Draw*>(state)) {
    if (dealer && AnyHandSpinning(*dealer))
      dealer->DrawInstantly();
    else if (presentation)
      presentation->JamAnimateWins();
  } else if (dynamic_cast<States::Rollup*>(state)) {
    // Both counters and the sound end on the same press; each is optional.
    if (creditsCounter) creditsCounter->SkipTween(true);
    if (winCounter) winCounter->SkipTween(true);
    if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->FinishRollup();
  }
}

void SpinGameInterface::ActivateTutorial() {
  GameInterface::ActivateTutorial();
  // Runs after the base step, so this setting has the last word on the two buttons.
  SetButtonsActive(false);
}

void SpinGameInterface::DeactivateTutorial() {
  GameInterface::DeactivateTutorial();
  SetButtonsActive(true);
}

void SpinGameInterface::SetBetCounter() {
  // The old win is cleared before the new total is written; without a bet manager the total reads
  // 0.
  ResetWin();
  const BetManager* bets = BetManager::_instance();
  if (betCounter) betCounter->SetText(std::to_string(bets ? bets->GetTotalBet() : 0));
}

void SpinGameInterface::SetButtonsActive(bool active) {
  if (buyButton) buyButton->interactable = active;
  if (betDenomBtn) betDenomBtn->interactable = active;
}
