#pragma once

#include <cstdint>

#include "engine/component.h"
#include "poker/core/eval_type.h"
#include "shell/audio_source_pool.h"

// Picks the clip for a paying hand. What index means is the caller's: the hand's position among
// the hands, or the paytable row of the win.
class HandEvalAudioStrategy : public engine::Component {
public:
  // None plays nothing.
  virtual AudioClipRef GetClip(std::int32_t index, EvalType eval) const = 0;
};
