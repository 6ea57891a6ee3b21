#include "poker/round/waiting_for_pick.h"

#include "poker/round/double_up_dealer.h"
#include "poker/round/double_up_ui_manager.h"

void WaitingForPick::OnStart() {
  if (DoubleUpDealer* dealer = DoubleUpDealer::_instance()) dealer->Shuffle();
  // After yes the player is asked to pick; a tie later replaces this with its own prompt.
  if (DoubleUpUIManager* ui = DoubleUpUIManager::_instance()) ui->SetPromptText(false, this);
}
