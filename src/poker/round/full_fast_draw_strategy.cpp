/*
 * Grades a quick draw by the cards left and the number of hands, and plays the clip for that step.
 */
#include "poker/round/full_fast_draw_strategy.h"

#include <algorithm>

namespace {
constexpr int FewHands = 5;
}  // namespace

int FullFastDrawStrategy::Step(std::int32_t cardsToDraw, std::int32_t numHands) {
  // Both limits must hold: 8 cards over 3 hands is step 0, but 8 cards over 10 hands falls through
  // to step 1.
  if (cardsToDraw <= 9 && numHands <= FewHands) return 0;
  if (cardsToDraw <= 15) return 1;
  if (cardsToDraw <= 25) return 2;
  if (cardsToDraw <= 35) return 3;
  if (cardsToDraw <= 40) return 4;
  return 5;
}

void FullFastDrawStrategy::PlayFastDraw(std::int32_t cardsToDraw, std::int32_t numHands) {
  if (FastDrawSounds.empty()) return;
  // In a short list the last clip stands in for the higher steps.
  const int last = static_cast<int>(FastDrawSounds.size()) - 1;
  AudioSourcePool::PlayClip(FastDrawSounds[static_cast<std::size_t>(
      std::min(Step(cardsToDraw, numHands), last))]);
}
