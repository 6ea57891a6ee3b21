#pragma once

#include "poker/round/game_audio.h"
#include "shell/audio_source_pool.h"

// The wheel's clips; each play is one shot on the shared source pool, the idle loop excepted.
class WheelAudio : public AudioControllerOf<WheelAudio, GameAudio> {
public:
  AudioClipRef idleBonus, wheelSpinning, wheelStop;

  void PlayWheelSpinning() { AudioSourcePool::PlayClip(wheelSpinning); }
  void PlayWheelStop() {
    AudioSourcePool::StopClipIfPlaying(wheelSpinning);
    AudioSourcePool::PlayClip(wheelStop);
  }
  void PlayIdleBonus() { AudioSourcePool::PlayClip(idleBonus, true); }
  void StopIdleBonus() { AudioSourcePool::StopClipIfPlaying(idleBonus); }
};
