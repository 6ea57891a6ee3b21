#pragma once

#include <vector>

#include "scenes/poker_screen.h"

namespace engine {
class SceneObject;
}
class BetLimits;

namespace scenes {

// The next-hand multiplier family (the three-hand screen's description; the five- and ten-hand
// screens differ only in their tablet layout): each hand's paying draw at the maximum bet earns
// the multiplier of its next win.
const PokerFamily& VarnelPokerFamily();
// Its bonus-streak variant: a listed draw queues a streak of multipliers for the next rounds.
const PokerFamily& VarnelBonusStreakPokerFamily();

// The pay schedules the next-hand multiplier lists cover: game types 0 to 7, and with withJoker
// the kings-or-better joker game.
std::vector<GameTypeConfig> VarnelGameTypes(engine::SceneObject& holder, const BetLimits* betLimits, bool withJoker);

// The multiplier pictures every Varnel screen's views take, active, next and inactive, 2 to 12.
void AddVarnelMultiplierSprites(engine::SceneObject& object);

// The three-, five- and ten-hand screens of each.
std::vector<PokerScreen> VarnelScreens();
std::vector<PokerScreen> VarnelBonusStreakScreens();

}  // namespace scenes
