#pragma once

#include <vector>

#include "poker/round/bet_audio_strategy.h"

// Bet n plays clip n - 1, clamped to the list; the same for hands.
class IncrementingBetAudio : public BetAudioStrategy {
public:
  std::vector<AudioClipRef> bets;
  std::vector<AudioClipRef> handClips;
  AudioClipRef GetClipFor(std::int32_t bet, bool isMax) const override;
  AudioClipRef GetHandClipFor(std::int32_t hands) const override;
};
