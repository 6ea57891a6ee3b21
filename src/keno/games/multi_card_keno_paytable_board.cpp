/*
 * Flashes the pay row that matches the shown card's hits and colours the overview rows by bet and
 * win. The board restarts its highlight whenever another card is shown, while each overview row
 * listens to bet changes itself.
 */
#include "keno/games/multi_card_keno_paytable_board.h"

#include <algorithm>

#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_win_helper.h"
#include "poker/round/state_manager.h"

void MultiCardKenoPaytableBoard::OnDisplayCard(KenoCard* card) {
  MultiKenoPaytableBoard::OnDisplayCard(card);
  // The running highlight belongs to the card shown before, so it ends before one starts for the
  // new card.
  StopHighlightWin();
  HighlightWin();
}

engine::Routine MultiCardKenoPaytableBoard::HighlightWinRow() {
  const KenoGame* game = KenoGame::Instance();
  // An active index that names no card ends the routine before anything flashes.
  if (!game || activeBoardIndex < 0 || activeBoardIndex >= static_cast<int>(game->Cards.size())) co_return;
  const int cardHits = game->Cards[static_cast<std::size_t>(activeBoardIndex)]->Hits();
  if (cardHits == 0) co_return;
  const auto found = std::find_if(boardRows.begin(), boardRows.end(), [cardHits](const PaytableBoardRow* row) {
    // A row with a blank hit label is passed over even if its Hit matches.
    return row->Hit == cardHits && row->hitLabel && !row->hitLabel->text.empty();
  });
  if (found == boardRows.end()) co_return;
  engine::Routine shown = ShowWinRow(**found);
  co_await shown;
}

void MultiCardKenoPaytableOverviewRow::OnEnable() {
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { ChangeDefaultColorBasedOnBet(); });
}

void MultiCardKenoPaytableOverviewRow::OnDisable() { betChanged_.Reset(); }

void MultiCardKenoPaytableOverviewRow::Init(const KenoCard& shown) {
  KenoPaytableBoardOverviewRow::Init(shown);
  // The row keeps only the address, so the card has to outlive its use here.
  card = &shown;
}

void MultiCardKenoPaytableOverviewRow::ClearLastGame() {
  if (hitLabel) hitLabel->text = "0";
  if (paysLabel) paysLabel->text = "0";
  ChangeDefaultColorBasedOnBet();
}

void MultiCardKenoPaytableOverviewRow::UpdateHits(int hits) {
  KenoPaytableBoardOverviewRow::UpdateHits(hits);
  // This only ever turns the row red; a bet change or ClearLastGame takes the red off.
  if (card && KenoWinHelper::CalculateWinnings(*card, card->Bet) > 0) HighlightRow();
}

void MultiCardKenoPaytableOverviewRow::ChangeDefaultColorBasedOnBet() {
  // A row without a bet label counts as played.
  ChangeColor(betLabel && betLabel->text == "0" ? NonPlayedColor : PlayedColor);
}

void MultiCardKenoPaytableOverviewRow::ChangeColor(engine::Color colour) {
  for (engine::Text* label : {idLabel, hitLabel, paysLabel, betLabel, pickedLabel})
    if (label) label->color = colour;
}
