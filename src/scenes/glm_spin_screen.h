#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The reel game with the round multiplier: one reel hand, a bonus bet that lets a multiplier
// be drawn, and the banner of masked cards that the logo's roll-up unmasks.
const PokerFamily& GLMSpinPokerFamily();
std::vector<PokerScreen> GLMSpinScreens();

}  // namespace scenes
