#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The reel game whose winning lines are shown one at a time after the draw, while a pager of
// pay-category counters tallies each result.
const PokerFamily& DrumvanePokerFamily();
std::vector<PokerScreen> DrumvaneScreens();

}  // namespace scenes
