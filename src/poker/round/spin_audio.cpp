/*
 * Starts and stops the spin loops as the round's states begin. The subscription made on enable
 * feeds each announced state to one handler, where a deal or a draw starts its loop and a hold or
 * a rollup ends both.
 */
#include "poker/round/spin_audio.h"

#include "poker/round/deal.h"
#include "poker/round/draw.h"
#include "poker/round/hold.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"

void SpinAudio::OnEnable() {
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void SpinAudio::OnDisable() { stateBegins_.Reset(); }

void SpinAudio::PlayReelStop() { AudioSourcePool::PlayClip(reelStop); }
void SpinAudio::PlayDealSpin() { AudioSourcePool::PlayClip(dealSpin, true); }
void SpinAudio::PlayDrawSpin() { AudioSourcePool::PlayClip(drawSpin, true); }

void SpinAudio::StopSpin() {
  AudioSourcePool::StopClipIfPlaying(dealSpin);
  AudioSourcePool::StopClipIfPlaying(drawSpin);
}

// Counts start at 1 and the list at 0, so a count of 1 plays the first clip. Zero, negative counts
// and counts beyond the list play nothing.
void SpinAudio::OnLinesBetChanged(std::int32_t lineCount) {
  if (lineCount >= 1 && static_cast<std::size_t>(lineCount) <= lines.size())
    AudioSourcePool::PlayClip(lines[static_cast<std::size_t>(lineCount - 1)]);
}

void SpinAudio::OnStateBegins(State* state) {
  if (dynamic_cast<States::Deal*>(state)) {
    // A bet-max clip still sounding is left to finish unless both may play together.
    if (PlayBetMaxAndSpinConcurrently || !IsPlayingBetMax()) {
      AudioSourcePool::StopClipIfPlaying(topAward);
      PlayDealSpin();
    }
  } else if (dynamic_cast<Hold*>(state) || dynamic_cast<States::Rollup*>(state)) {
    StopSpin();
  } else if (dynamic_cast<States::Draw*>(state)) {
    PlayDrawSpin();
  }
}
