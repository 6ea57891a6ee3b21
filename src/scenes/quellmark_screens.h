#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The three-hand bonus game: a bonus coin per hand, marked bonus fours, a pay grid of six
// value columns and the pay-category columns beside the other hands.
const PokerFamily& QuellmarkPokerFamily();
// Its one screen, named after its game.
std::vector<PokerScreen> QuellmarkScreens();

}  // namespace scenes
