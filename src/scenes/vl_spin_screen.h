#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The reel game with next-hand multipliers per pay line: three reel hands; at the whole
// maximum each winning line earns a multiplier for the same line of the same hand next round.
const PokerFamily& VLSpinPokerFamily();
std::vector<PokerScreen> VLSpinScreens();

}  // namespace scenes
