#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// The bingo card game's family: the one-hand screen that always bets the maximum, with the
// card, its logo and its pop-up.
const PokerFamily& BellquistPokerFamily();
// Its one screen, named after its game.
std::vector<PokerScreen> BellquistScreens();
// The templates of the game's five dialogs.
void RegisterBellquistDialogTemplates();

}  // namespace scenes
