/*
 * Ends the win-card cycle when Pick stops and starts it when Rollup stops after a win. Both do so
 * before calling the base, so its result has no say in it.
 */
#include "keno/games/multi_card_keno_states.h"

#include "keno/engine/keno_game.h"
#include "keno/games/multi_card_keno_card_display_controller.h"

bool MultiCardPick::OnStop() {
  if (MultiCardKenoCardDisplayController* board = MultiCardKenoCardDisplayController::Instance())
    board->StopCyclingWinCards();
  return State::Pick::OnStop();
}

bool MultiCardRollup::OnStop() {
  const KenoGame* game = KenoGame::Instance();
  if (game && game->TotalWinnings() > 0)
    if (MultiCardKenoCardDisplayController* board = MultiCardKenoCardDisplayController::Instance())
      board->StartCyclingWinCards();
  return State::Rollup::OnStop();
}
