/*
 * Starts and closes the deal phase of a poker round. OnStart counts the hand, resets panel and
 * hands and starts the dealer's routine; OnStop passes the dealt hands to the achievements.
 */
#include "poker/round/deal.h"

#include "poker/round/dealer.h"
#include "poker/round/game_interface.h"
#include "poker/round/hand_achievements.h"
#include "engine/stored_settings.h"
#include "poker/core/stoplight_interface.h"
#include "services/web/federated_user_system.h"

namespace States {

// The transaction lives to the end of this method, so it also covers the count that Dealer::Deal
// stores.
void Deal::OnStart() {
  // The deal's counters commit once.
  const engine::StoredSettings::Transaction oneCommit;
  FederatedUserSystem::GetUser().IncrementHandsPlayed();
  if (GameInterface* panel = GameInterface::_instance()) panel->DealStateBegins();
  StoplightInterface::ResetForDeal();
  if (Dealer* dealer = Dealer::_instance()) {
    dealer->ResetHands();
    dealer->Deal();
  }
}

bool Deal::OnStop() {
  if (Dealer* dealer = Dealer::_instance()) HandAchievements::OnDealComplete(dealer->hands);
  return true;
}

}  // namespace States
