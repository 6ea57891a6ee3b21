/*
 * Writes the hands bet manager's total per hand, leaving the text alone without a manager or
 * label.
 */
#include "poker/round/bet_per_hand_text.h"

#include <fmt/format.h>

#include "engine/text.h"
#include "poker/round/hands_bet_manager.h"

void BetPerHandText::OnBetChanged() {
  const HandsBetManager* hands = HandsBetManager::_instance();
  if (!hands || !text) return;
  text->SetText(fmt::format("{0}", hands->TotalBetPerHand()));
}
