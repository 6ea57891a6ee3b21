/*
 * Picks a clip by zero-based index, whatever the evaluation: with three clips, -1 gives entry 0
 * and 5 gives entry 2.
 */
#include "poker/round/incrementing_hand_eval_audio.h"

#include <algorithm>

AudioClipRef IncrementingHandEvalAudio::GetClip(std::int32_t index, EvalType) const {
  if (handEvals.empty()) return nullptr;
  const auto last = static_cast<std::int32_t>(handEvals.size()) - 1;
  return handEvals[static_cast<std::size_t>(std::clamp(index, 0, last))];
}
