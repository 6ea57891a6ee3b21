#pragma once

#include <cstdint>
#include <vector>

#include "poker/round/spin_audio.h"

// The Varnel reel game's sounds: the deal's multiplier sound by the largest current multiplier.
class VLSpinAudio : public AudioControllerOf<VLSpinAudio, SpinAudio> {
public:
  AudioClipRef MultiplierLow, MultiplierMid, MultiplierHigh;

  // Low for 2 and 3, mid for 4 and 5, high from 6; nothing up to 1.
  void PlayMultiplierSoundFor(const std::vector<std::int32_t>& vals);
};
