#pragma once

#include <vector>

#include "poker/round/hand_eval_audio_strategy.h"

// Later hands play later clips; the last clip repeats.
class IncrementingHandEvalAudio : public HandEvalAudioStrategy {
public:
  std::vector<AudioClipRef> handEvals;
  AudioClipRef GetClip(std::int32_t index, EvalType eval) const override;
};
