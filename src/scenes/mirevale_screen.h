#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The bonus-card reel game: the plain reel table with the bonus panel and the reveal on hand 0.
const PokerFamily& MirevalePokerFamily();
std::vector<PokerScreen> MirevaleScreens();

}  // namespace scenes
