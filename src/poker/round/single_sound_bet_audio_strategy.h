/*
 * Answers with the same configured clip whatever the bet arguments are.
 */
#pragma once

#include "poker/round/bet_audio_strategy.h"

class SingleSoundBetAudioStrategy : public BetAudioStrategy {
public:
  AudioClipRef Sound;
  AudioClipRef GetClipFor(std::int32_t, bool) const override { return Sound; }
};
