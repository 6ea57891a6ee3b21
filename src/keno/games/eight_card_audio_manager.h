#pragma once

#include "keno/engine/keno_game_audio.h"

// The eight-card screen's sounds: the keno ones and the sound of the switch to the bonus table.
class EightCardAudioManager : public AudioControllerOf<EightCardAudioManager, KenoGameAudio> {
public:
  AudioClipRef payTableChange;  // scene data

  void PlayPayTableChange() { AudioSourcePool::PlayClip(payTableChange); }
};
