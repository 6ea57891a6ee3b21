#pragma once

#include "keno/engine/keno_game_audio.h"

// The Varnel screens' sounds: the multiplier sound by the largest multiplier due at a draw.
class VLKenoAudio : public AudioControllerOf<VLKenoAudio, KenoGameAudio> {
public:
  AudioClipRef multiHigh, multiLow, multiMedium;

  // Nothing for 1 or less; low for 2 and 3, medium for 4 and 5, high above.
  void PlayMulti(int highestMulti);
};
