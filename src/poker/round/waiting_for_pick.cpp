#include "poker/round/waiting_for_pick.h"

#include "poker/round/double_up_dealer.h"

void WaitingForPick::OnStart() {
  if (DoubleUpDealer* dealer = DoubleUpDealer::_instance()) dealer->Shuffle();
}
