/*
 * Resets the double-up hand, then has the dealer turn up its own card.
 */
#include "poker/round/double_up_deal.h"

#include "poker/round/double_up_dealer.h"

namespace DoubleUp::States {

void Deal::OnStart() {
  if (DoubleUpDealer* dealer = DoubleUpDealer::_instance()) {
    dealer->ResetHand();
    dealer->DealDealerCard();
  }
}

}  // namespace DoubleUp::States
