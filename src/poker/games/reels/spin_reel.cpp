/*
 * Holds what reels share whatever their strips: handing out the configuration and opening or
 * covering the rows' backs. The spinning itself is left to the derived reels.
 */
#include "poker/games/reels/spin_reel.h"

#include "engine/scene_object.h"
#include "poker/games/reels/spin_config.h"
#include "poker/games/reels/spin_reel_card_back.h"
#include "poker/games/reels/spin_segment.h"

void SpinReel::Init(SpinConfig* config, int reelIndex) {
  Config = config;
  for (SpinSegment* strip : Object().GetComponentsInChildren<SpinSegment>(true)) {
    strip->Config = config;
    // Later reels turn longer and so stop later: with 2 extra spins per index, reel 0 adds none
    // and reel 3 adds 6.
    strip->ExtraSpins = reelIndex * (config ? config->ExtraSpinsPerIndex : 0);
  }
}

void SpinReel::SetCardBacks(bool show) {
  for (SpinReelCardBack* back : CardBacks)
    if (back) back->SetCardBack(show);
}

void SpinReel::SetCardBacks(CardBackState state) {
  switch (state) {
    case CardBackState::Showing: SetCardBacks(true); break;
    case CardBackState::ShowingMiddle: ShowMiddleReel(); break;
    case CardBackState::Hidden: SetCardBacks(false); break;
  }
}

void SpinReel::ShowMiddleReel() {
  // True covers a row, so only entry 1 is opened; the middle is fixed at 1, whatever ReelSize is.
  for (std::size_t k = 0; k < CardBacks.size(); ++k)
    if (CardBacks[k]) CardBacks[k]->SetCardBack(k != 1);
}

void SpinReel::SetActive(bool active) {
  for (SpinReelCardBack* back : CardBacks)
    if (back) back->SetActive(active);
}

void SpinReel::SetHeldCard(CardPtr card, bool isHeld) {
  if (!isHeld) {
    ShowMiddleReel();
    return;
  }
  SetAllCards(std::move(card));
  SetCardBacks(false);
}
