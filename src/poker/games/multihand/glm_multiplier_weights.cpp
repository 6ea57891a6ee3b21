/*
 * Draws the round multiplier. A roll is taken only when the first hand carries a bonus bet, and it
 * is then matched against the weight table's inclusive ranges, with 1 as the fallback.
 */
#include "poker/games/multihand/glm_multiplier_weights.h"

#include "engine/random.h"
#include "poker/round/bet_manager.h"
#include "shell/log_manager.h"

int GLMMultiplierWeights::ReturnMultiplier() {
  const BetManager* bets = BetManager::_instance();
  if (!bets || bets->BonusBets.empty() || bets->BonusBets.front() == 0) return 1;
  return MultiplierForRoll(engine::Random::Range(0, kRollCount));
}

int GLMMultiplierWeights::MultiplierForRoll(int roll) {
  for (const WeightedMultiplier& row : Multipliers)
    if (roll >= row.minChance && roll <= row.maxChance) return row.value;
  LogManager::Log("Not a valid multiplier value, multiplier set to 1.");
  return 1;
}
