/*
 * Combines the panel's request with the current bet per hand: a request, a bet change and being
 * shown again each recompute the button from both.
 */
#include "poker/round/hands_bet_button.h"

#include "poker/round/bet_manager.h"
#include "poker/round/hands_bet_manager.h"

void HandsBetButton::SetInteractable(bool interactable) {
  bettingEnabled = interactable;
  UpdateInteractivity();
}

void HandsBetButton::OnEnable() {
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { UpdateInteractivity(); });
  // A bet may have changed while the button was hidden.
  UpdateInteractivity();
}

void HandsBetButton::OnDisable() { betChanged_.Reset(); }

void HandsBetButton::UpdateInteractivity() {
  const HandsBetManager* hands = HandsBetManager::_instance();
  // No hands bet manager means unusable. The base version is named explicitly because the override
  // would call back into this method without end.
  BetButton::SetInteractable(bettingEnabled && hands && hands->BetPerHand == 1);
}
