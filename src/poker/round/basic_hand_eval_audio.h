#pragma once

#include "poker/round/hand_eval_audio_strategy.h"

// One clip for every paying hand.
class BasicHandEvalAudio : public HandEvalAudioStrategy {
public:
  AudioClipRef sound;
  AudioClipRef GetClip(std::int32_t, EvalType) const override { return sound; }
};
