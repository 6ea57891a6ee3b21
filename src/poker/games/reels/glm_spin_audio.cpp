/*
 * Plays the bonus sounds and turns the roll-up clip's length into a timer for its caller. The reel
 * stop chooses between silence, the bonus card clip and the base class's sound by spin mode, bonus
 * and round state.
 */
#include "poker/games/reels/glm_spin_audio.h"

#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/games/reels/spin_dealer.h"
#include "poker/round/deal.h"
#include "poker/round/state_manager.h"
#include "shell/audio_source_pool.h"

namespace {

constexpr float kCallBackBeforeEndSeconds = 2.0f;

bool DealStateActive() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<States::Deal*>(machine->ActiveState());
}

}  // namespace

void GLMSpinAudio::PlayBonusMultiplierRollupWrapper(std::function<void()> callBack) {
  StartRoutine(PlayBonusMultiplierRollup(std::move(callBack)), "BonusMultiplierRollup");
}

engine::Routine GLMSpinAudio::PlayBonusMultiplierRollup(std::function<void()> callBack) {
  AudioSourcePool::PlayClip(bonusMultiplierRollup);
  const float length = bonusMultiplierRollup ? bonusMultiplierRollup->length : 0.0f;
  // A 5 second clip calls back after 3 seconds; one of 2 seconds or less, or no clip, calls back
  // without waiting.
  if (length > kCallBackBeforeEndSeconds) co_await engine::Seconds(length - kCallBackBeforeEndSeconds);
  if (callBack) callBack();
}

void GLMSpinAudio::PlayMultiplierLand() { AudioSourcePool::PlayClip(bonusMultiplierLanding); }

void GLMSpinAudio::PlayReelStop() {
  const SpinDealer* dealer = SpinDealer::_instance();
  if (dealer && dealer->InstantSpin()) return;
  // Both tests are needed: outside the Deal state an active bonus keeps the base class's stop
  // sound.
  if (GLMSpinBonusManager::BonusActive() && DealStateActive()) {
    AudioSourcePool::PlayClip(bonusCardLandingSound);
    return;
  }
  SpinAudio::PlayReelStop();
}
