/*
 * Stores the record, then copies it to the tile before Init, which reads it.
 */
#include "lobby/more_games_popup_dialog.h"

#include "lobby/more_game_button.h"

void MoreGamesPopupDialog::BuildGameList(const AppData& record) {
  app = record;
  if (!moreGameButton) return;
  moreGameButton->data = record;
  moreGameButton->Init();
}
