/*
 * Opens the waiting state of the double-up game: after a loss it logs the game and has the UI
 * close it, otherwise it prepares the next round and shows the prompt and winnings.
 */
#include "poker/round/waiting_for_deal.h"

#include "poker/round/double_up_dealer.h"
#include "poker/round/double_up_ui_manager.h"
#include "services/telemetry/velkrin.h"

void WaitingForDeal::OnStart() { StartRoutine(Begin(), "WaitingForDeal"); }

engine::Routine WaitingForDeal::Begin() {
  // The state can start before the dealer exists, so the dereference below has to wait for it.
  co_await engine::Until([] { return DoubleUpDealer::_instance() != nullptr; });
  DoubleUpDealer& dealer = *DoubleUpDealer::_instance();
  DoubleUpUIManager* ui = DoubleUpUIManager::_instance();
  if (dealer.turnGameOffAfterLoss) {
    Velkrin::LogDoubleUpGame(dealer.InitialCreditsWon, dealer.RoundsPlayed, 0);
    if (ui) ui->StartRoutine(ui->SetBonusGameOff(), "SetBonusGameOff");
    co_return;
  }
  dealer.SetPreGame();
  if (ui) {
    ui->SetPromptText(dealer.previousGameWon, this);
    ui->SetWinText(dealer.currentGameWinnings);
  }
  // Cleared only after SetPromptText has used it to choose the prompt.
  dealer.previousGameWon = false;
  dealer.turnGameOffAfterLoss = false;
}
