#pragma once

#include <vector>

#include "poker/round/fast_draw_strategy.h"
#include "shell/audio_source_pool.h"

// A heavier clip the more cards were still to draw over all hands.
class FullFastDrawStrategy : public FastDrawStrategy {
public:
  // Up to six are used.
  std::vector<AudioClipRef> FastDrawSounds;
  void PlayFastDraw(std::int32_t cardsToDraw, std::int32_t numHands) override;
  // The step 0..5 for the cards still to draw.
  static int Step(std::int32_t cardsToDraw, std::int32_t numHands);
};
