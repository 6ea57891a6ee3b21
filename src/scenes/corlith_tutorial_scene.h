#pragma once

namespace scenes {

struct PokerScreenParts;

// The hundred-hand tutorial on its screen: the tutorial's object, built inactive in the panel's
// tutorial slot, and its overlay canvas (hidden until the tutorial starts), whose buttons lie
// over the game's own deal, draw, bet-max and speed buttons and the main hand's cards.
void AddCorlithTutorial(const PokerScreenParts& parts);

}  // namespace scenes
