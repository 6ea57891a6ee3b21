#include "poker/round/incrementing_bet_audio.h"

#include <algorithm>

namespace {

// Entry n - 1 of the list, clamped to it; none for an empty list.
AudioClipRef Nth(const std::vector<AudioClipRef>& clips, std::int32_t n) {
  if (clips.empty()) return nullptr;
  const auto last = static_cast<std::int32_t>(clips.size()) - 1;
  return clips[static_cast<std::size_t>(std::clamp(n - 1, 0, last))];
}

}  // namespace

AudioClipRef IncrementingBetAudio::GetClipFor(std::int32_t bet, bool) const { return Nth(bets, bet); }

AudioClipRef IncrementingBetAudio::GetHandClipFor(std::int32_t hands) const {
  return Nth(handClips, hands);
}
