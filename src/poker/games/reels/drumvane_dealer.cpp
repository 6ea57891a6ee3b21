/*
 * Plays the Drumvane win presentation at the two points where a round can end: after a normal
 * draw, and when the deal itself is a top award. Both paths wait on the same animator routine, so
 * nothing after it runs until the animation stops.
 */
#include "poker/games/reels/drumvane_dealer.h"

#include <algorithm>

#include "poker/games/reels/drumvane_win_animator.h"
#include "poker/games/reels/spin_hand.h"
#include "poker/round/game_audio.h"
#include "poker/round/hand_interface.h"
#include "poker/round/spin_audio.h"
#include "shell/audio_controller.h"

namespace {

engine::Routine PresentWins() {
  DrumvaneWinAnimator* animator = DrumvaneWinAnimator::Instance();
  // With no animator the routine ends at once, so the callers carry on without a presentation.
  if (!animator) co_return;
  animator->StartAnimateWins();
  co_await engine::While([animator] { return animator->IsAnimating(); });
}

}  // namespace

engine::Routine DrumvaneDealer::OnDrawComplete() {
  co_await SpinDealer::OnDrawComplete();
  if (SpinAudio* audio = AudioController::Get<SpinAudio>()) audio->StopSpinSounds();
  co_await PresentWins();
}

void DrumvaneDealer::HandleDealtTopAward() {
  instantDeal = false;
  ActiveGameRoutine = {};
  if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->PlayTopAward();
  CopyMainHandDealToOtherHands(true, false);
  // No hands, or a null first hand, gives zero and holds nothing.
  const int cards = hands.empty() || !hands.front() ? 0 : static_cast<int>(hands.front()->Cards.size());
  for (int p = 0; p < cards; ++p) HoldCard(p, true);
  // Caps the loop: 10 hands bet with 5 hands present evaluates 5.
  const std::int32_t betHands = std::min(HandsBet(), NumHands());
  for (std::int32_t i = 0; i < betHands; ++i)
    if (auto* hand = dynamic_cast<SpinHand*>(hands[static_cast<std::size_t>(i)])) {
      hand->OnEvaluateDealtTopAward();
      if (hand->Interface) hand->Interface->HideEvaluation();
    }
  StartRoutine(CycleWinAnimationsForTopAward(), "CycleWinAnimationsForTopAward");
}

engine::Routine DrumvaneDealer::CycleWinAnimationsForTopAward() {
  co_await PresentWins();
  BeginRollupWithoutCountUp();
}
