/*
 * Asks the title's running game, answering no when there is none; a further pairing of panel and
 * game needs its own instantiation line at the end.
 */
#include "keno/games/ambrel_bonus_panel.h"

#include "keno/games/ambrel_keno_game.h"
#include "keno/games/eight_card_keno_game_interface.h"
#include "keno/games/four_card_ambrel_keno_game.h"

template <typename Panel, typename Game>
bool AmbrelBonusPanel<Panel, Game>::HoldsBalance() const {
  const Game* game = Game::Instance();
  return game && game->PaidNotCountedUp() > 0;
}

template class AmbrelBonusPanel<KenoGameInterface, AmbrelKenoGame>;
template class AmbrelBonusPanel<EightCardKenoGameInterface, FourCardAmbrelKenoGame>;
