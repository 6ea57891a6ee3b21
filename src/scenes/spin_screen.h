#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The plain reel game: three reel hands of five columns and three rows, up to ten pay lines.
const PokerFamily& SpinPokerFamily();
// The plain reel game's description, for the reel families that change parts of it.
PokerFamily MakeSpinFamily();
std::vector<PokerScreen> SpinScreens();

}  // namespace scenes
