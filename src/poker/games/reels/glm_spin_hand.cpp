/*
 * Reads the static round multiplier twice, to choose masked cards and to fill the line
 * multipliers.
 */
#include "poker/games/reels/glm_spin_hand.h"

#include <memory>

#include "poker/games/reels/glm_card.h"
#include "poker/games/reels/glm_spin_bonus_manager.h"
#include "poker/games/reels/line_bet_manager.h"

void GLMSpinHand::StartDealSpin(int index, CardPtr card) {
  if (!card || !GLMSpinBonusManager::BonusActive()) {
    SpinHand::StartDealSpin(index, std::move(card));
    return;
  }
  // A new card is built from rank and suit, so the caller's card object stays as it is.
  SpinHand::StartDealSpin(index, std::make_shared<GLMCard>(card->Rank, card->Suit, true, index));
}

std::vector<int> GLMSpinHand::GetMultipliers() const {
  const LineBetManager* bets = LineBetManager::_instance();
  // Three lines at multiplier 4 give {4, 4, 4}; without a line bet manager the list is empty.
  return std::vector<int>(static_cast<std::size_t>(bets ? bets->LinesBet() : 0), GLMSpinBonusManager::CurrentMultiplier());
}
