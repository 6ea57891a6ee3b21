#pragma once

#include <array>
#include <cstddef>

#include "poker/core/card.h"

// One card of a fixed tutorial draw.
struct CorlithTutorialCard {
  Card::Ranks rank;
  Card::Suits suit;
};
// The three cards a hand draws into positions 1, 2 and 3 around the held 7D and 7S.
using CorlithTutorialDrawRow = std::array<CorlithTutorialCard, 3>;
inline constexpr std::size_t CorlithTutorialDrawRows = 102;

// The hundred-hand tutorial's second draw, row = hand index: one four of a kind (row 9), three
// full houses (32, 68, 92), 18 three of a kind, 14 two pair and the rest the pair of sevens.
const std::array<CorlithTutorialDrawRow, CorlithTutorialDrawRows>& CorlithTutorialDraws();
