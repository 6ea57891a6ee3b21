#pragma once

namespace scenes {

struct PokerScreenParts;

// The reel game's tutorial on its screen: the tutorial's object, built inactive in the panel's
// tutorial slot, and its canvas (hidden until the tutorial starts) with the speech box, the
// guide, the hint images over the cards and buttons, its own deal and draw buttons over the
// game's deal button, a stop area over the reels and the end screen.
void AddSpinTutorial(const PokerScreenParts& parts);

}  // namespace scenes
