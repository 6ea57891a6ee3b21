#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The stacked-hands ace bonus game: three main hands and nine bonus hands, the warning, glows
// and logo, the pay-category columns and its tablet layout.
const PokerFamily& TovasquePokerFamily();
// Its one screen, named after its game.
std::vector<PokerScreen> TovasqueScreens();

}  // namespace scenes
