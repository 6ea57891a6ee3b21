#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The bonus-wheel poker game, landscape classes: the wheel panel slides in for each spin.
const PokerFamily& PellmirePokerFamily();
// The same game with the portrait manager and wheel: the wheel idles in place and can be skipped.
const PokerFamily& PellmirePortraitPokerFamily();
// The screens "Pellmire" and "Pellmire_Portrait".
std::vector<PokerScreen> PellmireScreens();

}  // namespace scenes
