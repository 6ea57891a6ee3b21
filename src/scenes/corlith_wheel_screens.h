#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The hundred-hand game with the wheel bonus, landscape classes.
const PokerFamily& CorlithWheelPokerFamily();
// The same game with the portrait classes.
const PokerFamily& CorlithWheelPortraitPokerFamily();
// The screens "CorlithWheel" and "CorlithWheel_Portrait".
std::vector<PokerScreen> CorlithWheelScreens();

}  // namespace scenes
