#pragma once

#include "poker/round/game_audio.h"
#include "shell/audio_source_pool.h"

// The wheel bonus's clips; each play is one shot on the shared source pool, each stop stops that
// clip wherever it plays.
class HundredWheelAudio : public AudioControllerOf<HundredWheelAudio, GameAudio> {
public:
  AudioClipRef wheelSpin, wheelTick, spinWaiting, bonusActive, wheelStop, wheelRollup, rollupEnd, wheelUp;

  void PlayBonusActive() { AudioSourcePool::PlayClip(bonusActive); }
  void PlaySpinWaiting() { AudioSourcePool::PlayClip(spinWaiting); }
  void StopSpinWaiting() { AudioSourcePool::StopClipIfPlaying(spinWaiting); }
  void PlayWheelSpin() { AudioSourcePool::PlayClip(wheelSpin); }
  void StopWheelSpin() { AudioSourcePool::StopClipIfPlaying(wheelSpin); }
  void PlayWheelStop() { AudioSourcePool::PlayClip(wheelStop); }
  void PlayWheelTick() { AudioSourcePool::PlayClip(wheelTick); }
  void PlayWheelRollup() { AudioSourcePool::PlayClip(wheelRollup); }
  void StopWheelRollup() { AudioSourcePool::StopClipIfPlaying(wheelRollup); }
  void PlayRollupEnd() { AudioSourcePool::PlayClip(rollupEnd); }
  void PlayWheelUp() { AudioSourcePool::PlayClip(wheelUp); }
};
