#pragma once

#include <cstdint>

#include "engine/component.h"
#include "shell/audio_source_pool.h"

// Picks the clip for a bet change.
class BetAudioStrategy : public engine::Component {
public:
  AudioClipRef betMax;
  virtual AudioClipRef GetClipFor(std::int32_t bet, bool isMax) const = 0;
  // Hands counted from 1; none unless overridden.
  virtual AudioClipRef GetHandClipFor(std::int32_t /*hands*/) const { return nullptr; }
};
