/*
 * Finds its circle image on waking, then writes the bet and swaps the circle's sprite, skipping
 * either part when null.
 */
#include "poker/round/bet_indicator.h"

#include <string>

#include "engine/image.h"
#include "engine/text.h"

void BetIndicator::Awake() { betCircle = GetComponent<engine::Image>(); }

void BetIndicator::SetBet(std::int32_t bet, bool isSplit) {
  if (betLabel) betLabel->SetText(std::to_string(bet));
  if (betCircle) betCircle->sprite = isSplit ? splitBetCircle : nonSplitBetCircle;
}
