// The keno side of the progressive jackpots, apart from the poker side's round types.
#include <algorithm>
#include <limits>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "engine/formats.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"
#include "lobby/progressive_win_dialog.h"
#include "poker/round/credit_counter.h"
#include "shell/dialog_system.h"

engine::Subscription& ProgressiveManager::KenoDialogClosed() {
  static engine::Subscription subscription;
  return subscription;
}

std::string ProgressiveManager::GetSpecificJackpotWinFormattedString(Game, int, int, int) {
  if (!ActivePotExists()) return {};
  return engine::Format::Currency(static_cast<float>(GetActivePotValue()) / 100.0f);
}

bool ProgressiveManager::KenoPicksValid(int picks) { return picks >= 6 && picks <= 8; }

bool ProgressiveManager::IsKenoWinValid() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  return Enabled() && bets && bets->IsBetMax() && game && KenoPicksValid(game->Picks()) && game->Hits() == game->Picks();
}

void ProgressiveManager::AwardKenoProgressives(std::function<void()> callback) {
  if (!Enabled() || !ActivePotExists()) return;
  const std::int64_t potValue = GetActivePotValue();
  CreditManager::AddCoins(potValue);
  OnJackpotWon();
  const KenoGame* game = KenoGame::Instance();
  const std::int64_t shownWin = CreditManager::GetCreditValueOfCoins(static_cast<int>(
                                    std::min<std::int64_t>(potValue, std::numeric_limits<int>::max()))) +
                                (game ? game->TotalWinnings() : 0);
  auto closed = [shownWin, callback] {
    if (KenoGameInterface* panel = KenoGameInterface::Instance()) {
      panel->CompleteRollup();
      if (panel->winCounter) panel->winCounter->SetValue(shownWin);
    }
    if (callback) callback();
  };
  if (!DialogSystem::Instance()) {
    closed();
    return;
  }
  const std::string text = engine::Format::Currency(static_cast<float>(potValue) / 100.0f);
  DialogSystem::Push<ProgressiveWinDialog>(DialogSystem::OpenMethod::Stack,
                                           [text, closed](ProgressiveWinDialog& dialog) {
                                             dialog.SetWin(text);
                                             KenoDialogClosed() = dialog.OnClose.Subscribe(closed);
                                           });
}

