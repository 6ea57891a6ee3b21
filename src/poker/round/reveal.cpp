/*
 * Starts the dealer's reveal routine and, on stop, judges the pick and passes the result to the
 * dealer and the UI. Without a dealer it changes nothing and the stop simply returns true.
 */
#include "poker/round/reveal.h"

#include "poker/round/double_up_dealer.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_ui_manager.h"

void Reveal::OnStart() {
  if (DoubleUpDealer* dealer = DoubleUpDealer::_instance())
    dealer->StartRoutine(dealer->RevealCards(), "RevealCards");
}

bool Reveal::OnStop() {
  DoubleUpDealer* dealer = DoubleUpDealer::_instance();
  if (!dealer) return true;
  DoubleUpUIManager* ui = DoubleUpUIManager::_instance();
  // Judging the pick doubles or clears the winnings, so it is asked once.
  const bool won = dealer->HasGameWon();
  // Comes after the judging, because that changes currentGameWinnings and the recorded stake must
  // be the new amount.
  if (DoubleUpManager* manager = DoubleUpManager::_instance())
    manager->RecordStakeInPlay(manager->CoinValueOf(dealer->currentGameWinnings));
  if (won) {
    if (ui) ui->SetDoubleUpBox(true);
    dealer->previousGameWon = true;
    dealer->turnGameOffAfterLoss = false;
    dealer->TotalWinnings = dealer->currentGameWinnings;
  } else if (ui) {
    ui->OnGameLoss();
  } else {
    dealer->turnGameOffAfterLoss = true;
  }
  return true;
}
