/*
 * Prepares the hands in play for the draw and then passes control to the dealer, telling the panel
 * when the state begins and ends.
 */
#include "poker/round/draw.h"

#include <algorithm>

#include "poker/round/bet_manager.h"
#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand.h"
#include "poker/round/hand_interface.h"

namespace States {

void Draw::OnStart() {
  if (GameInterface* panel = GameInterface::_instance()) panel->DrawStateBegins();
  Dealer* dealer = Dealer::_instance();
  if (!dealer) return;
  BetManager* bets = BetManager::_instance();
  // Capping at the dealer's hand count keeps the index in range. Without a bet manager no hand is
  // reset, yet the dealer still draws.
  const int active = std::min(bets ? bets->GetActiveHands() : 0, dealer->NumHands());
  for (int i = 0; i < active; ++i) {
    Hands::Hand* hand = dealer->hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    hand->ResetUnheldCards();
    if (hand->Interface) hand->Interface->HideEvaluation();
  }
  dealer->Draw();
}

bool Draw::OnStop() {
  if (GameInterface* panel = GameInterface::_instance()) panel->DrawStateEnds();
  return true;
}

}  // namespace States
