#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace scenes {

// "ReelTemplateSample": the plain three-hand round shown on the stand-alone reel template, a grid
// of five reels of three segments in which rows 1, 2 and 0 show hands 0, 1 and 2.
const PokerFamily& ReelTemplateSampleFamily();
std::vector<PokerScreen> ReelTemplateSampleScreens();

}  // namespace scenes
