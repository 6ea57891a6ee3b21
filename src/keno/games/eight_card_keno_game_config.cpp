/*
 * Picks the pay table key from the card bets on each bet change and announces it, from OnEnable
 * until OnDisable.
 */
#include "keno/games/eight_card_keno_game_config.h"

#include "keno/engine/keno_bet_manager.h"
#include "keno/games/eight_card_keno_game.h"

void EightCardKenoGameConfig::OnEnable() {
  KenoGameConfig::OnEnable();
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { OnBetChanged(); });
}

void EightCardKenoGameConfig::OnDisable() {
  KenoGameConfig::OnDisable();
  betChanged_.Reset();
}

void EightCardKenoGameConfig::OnBetChanged() {
  // The key is set before the event, so listeners run with the new choice in place: bets 1, 1, 1,
  // 0 select KenoTable31, and 1, 1, 1, 1 select KenoTable33.
  paytable = EightCardKenoGame::AllCardsHaveBet() ? KenoPaytable::Key::KenoTable33 : KenoPaytable::Key::KenoTable31;
  OnPaytableChangedToBonus.Raise();
}
