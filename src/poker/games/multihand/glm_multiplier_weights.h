#pragma once

#include <array>
#include <cstdint>

// A multiplier and the inclusive range of roll numbers that give it.
struct WeightedMultiplier {
  int value = 1;
  int minChance = 0;
  int maxChance = 0;
  constexpr WeightedMultiplier(int value, int minChance, int maxChance)
      : value(value), minChance(minChance), maxChance(maxChance) {}
};

// The round multiplier's weight table, shared by every Glintmark game.
class GLMMultiplierWeights {
public:
  static constexpr int kRollCount = 1500;
  // Value 1 is no multiplier; the ranges cover 0..1499 without gaps.
  static constexpr std::array<WeightedMultiplier, 7> Multipliers{{
      {1, 0, 1399},
      {2, 1400, 1416},
      {3, 1417, 1449},
      {4, 1450, 1465},
      {5, 1466, 1489},
      {8, 1490, 1495},
      {10, 1496, 1499},
  }};

  // 1 without the first hand's bonus bet (no number is drawn then); else a weighted draw.
  static int ReturnMultiplier();
  // The multiplier a roll number gives; 1, with a note in the log, outside the table.
  static int MultiplierForRoll(int roll);
};
