/*
 * Passes a pick on to the base prompt, then clears the last game if some card holds an extra ball;
 * a running quick pick stops both.
 */
#include "keno/games/ondrith_keno_bet_nag.h"

#include "keno/engine/keno_card_display_controller.h"
#include "keno/games/keno_ondrith_game.h"

void OndrithKenoBetNag::OnPick(int picks) {
  const KenoGame* game = KenoGame::Instance();
  if (quickPickActive || !game || !game->ActiveCard()) return;
  KenoBetNag::OnPick(picks);
  const KenoOndrithGame* ondrith = KenoOndrithGame::Instance();
  if (ondrith && ondrith->AnyCardHasOndrith() && game->cardDisplay) game->cardDisplay->ClearLastGame();
}
