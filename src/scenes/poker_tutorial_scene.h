#pragma once

class GameInterface;

namespace scenes {

struct PokerScreenParts;

// Under the game menu and the dialogs, so the offer opened at the end shows over it. A piece of the
// game's own that a tutorial shows draws just above it.
inline constexpr int kPokerTutorialSortingOrder = 40;

// The screen's first-play tutorial overlay, for the screens that have one (the plain one-hand,
// the one-hand round-multiplier and the three-hand next-hand-multiplier screens): built hidden
// and put in the panel's tutorial slot. Other screens get nothing.
void AddPokerTutorial(const PokerScreenParts& parts, GameInterface& panel);

}  // namespace scenes
