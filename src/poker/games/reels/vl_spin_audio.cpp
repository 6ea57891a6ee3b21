/*
 * Chooses one clip by the largest multiplier: {1, 3, 5} gives 5 and plays the mid clip, while an
 * empty list counts as 1 and stays silent.
 */
#include "poker/games/reels/vl_spin_audio.h"

#include <algorithm>

#include "shell/audio_source_pool.h"

void VLSpinAudio::PlayMultiplierSoundFor(const std::vector<std::int32_t>& vals) {
  const std::int32_t largest = vals.empty() ? 1 : *std::max_element(vals.begin(), vals.end());
  if (largest <= 1) return;
  AudioSourcePool::PlayClip(largest <= 3 ? MultiplierLow : largest <= 5 ? MultiplierMid : MultiplierHigh);
}
