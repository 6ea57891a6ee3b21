/*
 * Keeps the last game's results and the pay list in step with quick picks and bet changes. A quick
 * pick runs the engine's handling first, then ClearLastGame, which ends by having the pay list
 * board empty its card rows. The configuration's event is passed on as OnPaytableLoaded with the
 * active table. The two game classes differ in the board they clear and in that extra
 * subscription.
 */
#include "keno/games/eight_card_keno_game.h"

#include <algorithm>

#include "keno/engine/keno_game_config.h"
#include "keno/games/eight_card_keno_game_config.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "keno/games/four_and_eight_card_keno_paytable_board.h"

bool EightCardKenoGame::AllCardsHaveBet() {
  const MultiKenoGame* game = MultiKenoGame::Instance();
  if (!game) return false;
  // One card without a bet is enough to fail, so 1, 1, 1, 0 gives false. A game with no cards
  // gives true.
  return std::all_of(game->Cards.begin(), game->Cards.end(), [](const auto& card) { return card->Bet > 0; });
}

void EightCardKenoGame::OnEnable() {
  MultiKenoGame::OnEnable();
  paytableChanged_ = EightCardKenoGameConfig::OnPaytableChangedToBonus.Subscribe([this] { OnPaytableUpdated(); });
}

void EightCardKenoGame::OnDisable() {
  MultiKenoGame::OnDisable();
  paytableChanged_.Reset();
}

void EightCardKenoGame::OnPaytableUpdated() { OnPaytableLoaded.Raise(KenoGameConfig::ActivePaytable()); }

void EightCardKenoGame::OnQuickPick(bool running) {
  MultiKenoGame::OnQuickPick(running);
  ClearLastGame();
}

void EightCardKenoGame::ClearLastGame() {
  MultiKenoGame::ClearLastGame();
  // The board is published only while it is enabled, so with none on screen there are no rows to
  // empty.
  if (EightCardKenoPaytableBoard* board = EightCardKenoPaytableBoard::Instance()) board->OnLastGameCleared();
}

void FourAndEightCardKenoGame::OnQuickPick(bool running) {
  MultiKenoGame::OnQuickPick(running);
  ClearLastGame();
}

void FourAndEightCardKenoGame::ClearLastGame() {
  MultiKenoGame::ClearLastGame();
  if (FourAndEightCardKenoPaytableBoard* board = FourAndEightCardKenoPaytableBoard::Instance())
    board->OnLastGameCleared();
}
