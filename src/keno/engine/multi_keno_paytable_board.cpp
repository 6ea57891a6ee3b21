/*
 * Shows either one card's pay list or a summary row per card, with activeBoardIndex choosing
 * between them: -1 means the all-cards view. Display, hit and spot events lead to UpdateOverview,
 * which rewrites the rows from the cards' current state instead of tracking changes. Rows are
 * rebuilt along with the pay list, and row i belongs to card i.
 */
#include "keno/engine/multi_keno_paytable_board.h"

#include <fmt/format.h>

#include "engine/prefab.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"

namespace {

// A label left null is skipped, so a row template may leave some out.
void Show(engine::Text* label, const std::string& shown) {
  if (label) label->text = shown;
}

}  // namespace

void KenoPaytableBoardOverviewRow::Init(const KenoCard& card) {
  Show(idLabel, idPrefix + card.GetLetterIdentifier());
  ClearLastGame();
}

void KenoPaytableBoardOverviewRow::UpdateHits(int hits) { Show(hitLabel, std::to_string(hits)); }

void KenoPaytableBoardOverviewRow::UpdatePays(int pays) { Show(paysLabel, std::to_string(pays)); }

void KenoPaytableBoardOverviewRow::UpdatePicked(int picked) { Show(pickedLabel, fmt::format("{0}", picked)); }

void KenoPaytableBoardOverviewRow::ClearLastGame() {
  Show(hitLabel, "");
  Show(paysLabel, "");
}

void KenoPaytableBoardOverviewRow::UpdateBet(int bet) {
  Show(betLabel, fmt::format("{0}", bet));
  if (bet == 0) ClearLastGame();
}

void MultiKenoPaytableBoard::OnEnable() {
  SingleKenoPaytableBoard::OnEnable();
  instance_ = this;
  subscriptions_.push_back(KenoGame::OnDisplayOverview.Subscribe([this] { OnDisplayOverview(); }));
  // Quick picks and erases of the all-cards view change spots without a bet change or a hit.
  auto spotsChanged = [this] {
    // While a card is shown the rows are left as they are; OnDisplayOverview refreshes them on the
    // way back.
    if (activeBoardIndex == -1) UpdateOverview();
  };
  subscriptions_.push_back(KenoGame::OnPicksChanged.Subscribe(spotsChanged));
  subscriptions_.push_back(KenoGameInterface::OnErasePressed.Subscribe(spotsChanged));
}

void MultiKenoPaytableBoard::OnDisable() {
  SingleKenoPaytableBoard::OnDisable();
  // Another board may have been enabled since and taken the instance, so only its own entry is
  // cleared.
  if (instance_ == this) instance_ = nullptr;
}

void MultiKenoPaytableBoard::ShowView(engine::SceneObject* view, bool shown) {
  if (view) view->SetActive(shown);
}

void MultiKenoPaytableBoard::OnDisplayCard(KenoCard* card) {
  // Set before UpdateDisplay, which reads it to choose between the pay list and the rows.
  activeBoardIndex = card ? card->Index : -1;
  UpdateDisplay(Picks(), Multiplier());
  HideHitLabel();
  ShowView(singleCardView, true);
  ShowView(allCardView, false);
  if (pickedLabel && card) pickedLabel->text = std::to_string(card->Picked());
}

void MultiKenoPaytableBoard::OnDisplayOverview() {
  activeBoardIndex = -1;
  UpdateOverview();
  ShowView(singleCardView, false);
  ShowView(allCardView, true);
}

void MultiKenoPaytableBoard::UpdateOverview() {
  if (overviewRows.empty()) return;
  const KenoGame* game = KenoGame::Instance();
  const int cards = game ? game->numBoards : 0;
  // numBoards may exceed the rows or cards that exist; UpdateOverviewBoard ignores such an index.
  // With 8 boards and 4 rows, only rows 0 to 3 change.
  for (int i = 0; i < cards; ++i) UpdateOverviewBoard(i);
}

void MultiKenoPaytableBoard::UpdateDisplay(int picks, int multiplier) {
  if (activeBoardIndex < 0) {
    UpdateOverview();
    return;
  }
  SingleKenoPaytableBoard::UpdateDisplay(picks, multiplier);
}

void MultiKenoPaytableBoard::OnBetChanged() {
  SingleKenoPaytableBoard::OnBetChanged();
  // Bets can change in either view, so the count of cards played is refreshed whichever one is
  // shown.
  UpdateCardsPlayed();
}

void MultiKenoPaytableBoard::UpdateCardsPlayed() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  if (numCardsPlayedLabel) numCardsPlayedLabel->text = std::to_string(bets ? bets->NumEnabledCards() : 0);
}

void MultiKenoPaytableBoard::OnHit(KenoCard* card) {
  SingleKenoPaytableBoard::OnHit(card);
  // A hit on any card refreshes all rows, since the card that was hit need not be the only one in
  // play.
  if (activeBoardIndex == -1) UpdateOverview();
}

void MultiKenoPaytableBoard::UpdateOverviewBoard(int index) {
  const KenoGame* game = KenoGame::Instance();
  if (!game || index < 0 || index >= static_cast<int>(game->Cards.size()) ||
      index >= static_cast<int>(overviewRows.size()))
    return;
  const KenoCard& card = *game->Cards[static_cast<std::size_t>(index)];
  KenoPaytableBoardOverviewRow& row = *overviewRows[static_cast<std::size_t>(index)];
  row.UpdateBet(card.Bet);
  row.UpdatePicked(card.Picked());
  // A card out of play shows no hits, whatever its marks kept from an earlier game.
  if (card.Bet <= 0 || card.Hits() <= 0) {
    // Clears rather than skips, because the row may still show hits and pays from the previous
    // game.
    row.ClearLastGame();
    return;
  }
  row.UpdateHits(card.Hits());
  if (card.Winnings() > 0) row.UpdatePays(card.Winnings());
}

void MultiKenoPaytableBoard::BuildRows(const KenoPaytable& table) {
  SingleKenoPaytableBoard::BuildRows(table);
  BuildOverviewRows();
}

void MultiKenoPaytableBoard::BuildOverviewRows() {
  // Old row objects are destroyed before the list is emptied, as the list is what reaches them
  // here. If the template, parent or game is missing, the board is then left with no rows, and
  // UpdateOverview does nothing.
  for (KenoPaytableBoardOverviewRow* row : overviewRows) row->Object().Destroy();
  overviewRows.clear();
  const KenoGame* game = KenoGame::Instance();
  if (!overviewRowTemplate || !overviewRowParent || !game) return;
  // Bounded by both counts: with numBoards at 8 but no cards built yet, no row is made.
  for (int i = 0; i < game->numBoards && i < static_cast<int>(game->Cards.size()); ++i) {
    engine::SceneObject& object = overviewRowTemplate->Instantiate(*overviewRowParent);
    object.SetName(object.Name() + std::to_string(i));
    auto* row = object.GetComponent<KenoPaytableBoardOverviewRow>();
    // Rows are matched to cards by position, so the template must carry the row component; an
    // instance without it would shift the later rows by one.
    if (!row) continue;
    overviewRows.push_back(row);
    row->Init(*game->Cards[static_cast<std::size_t>(i)]);
  }
}
