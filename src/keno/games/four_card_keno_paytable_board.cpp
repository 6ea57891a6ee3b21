/*
 * Fills the summary rows of the overview and keeps the hit labels and win highlight on the card
 * being shown. Each update reads the card's state from KenoGame, using activeBoardIndex for the
 * shown card or the given index for a summary row. The rows hide the groups that have nothing to
 * show.
 */
#include "keno/games/four_card_keno_paytable_board.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_game.h"

namespace {

void SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void FourCardKenoPaytableBoardOverviewRow::UpdateBetPicked(int bet, int picked) {
  // A bet of 4 with 6 spots picked reads "4/6".
  if (betPickedLabel) betPickedLabel->text = fmt::format("{0}/{1}", bet, picked);
  SetShown(betGrp, bet != 0);
  if (bet == 0) ClearLastGame();
}

void FourCardKenoPaytableBoardOverviewRow::UpdateHits(int hits) {
  KenoPaytableBoardOverviewRow::UpdateHits(hits);
  // The base writes the value first, so the group never appears with the previous game's number.
  SetShown(hitsGrp, true);
}

void FourCardKenoPaytableBoardOverviewRow::UpdatePays(int pays) {
  KenoPaytableBoardOverviewRow::UpdatePays(pays);
  SetShown(paysGrp, true);
}

// Only hides the groups; the label texts stay until the next UpdateHits or UpdatePays.
void FourCardKenoPaytableBoardOverviewRow::ClearLastGame() {
  SetShown(hitsGrp, false);
  SetShown(paysGrp, false);
}

// Returns null when there is no game or activeBoardIndex matches no card, so callers must check.
const KenoCard* FourCardKenoPaytableBoard::ShownCard() const {
  const KenoGame* game = KenoGame::Instance();
  if (!game || activeBoardIndex < 0 || activeBoardIndex >= static_cast<int>(game->Cards.size())) return nullptr;
  return game->Cards[static_cast<std::size_t>(activeBoardIndex)].get();
}

void FourCardKenoPaytableBoard::OnDisplayCard(KenoCard* card) {
  MultiKenoPaytableBoard::OnDisplayCard(card);
  UpdateLabelDisplays();
  // The old highlight is stopped before a new one starts, or the previous card's row could stay
  // lit.
  StopHighlightWin();
  HighlightWin();
}

engine::Routine FourCardKenoPaytableBoard::HighlightWinRow() {
  const KenoCard* card = ShownCard();
  if (!card || card->Hits() == 0) co_return;
  const int cardHits = card->Hits();
  // Rows are matched by their Hit value, not by position, so their order does not matter. A hit
  // count without a row ends the routine with no highlight.
  const auto found = std::find_if(boardRows.begin(), boardRows.end(),
                                  [cardHits](const PaytableBoardRow* row) { return row->Hit == cardHits; });
  if (found == boardRows.end()) co_return;
  co_await ShowWinRow(**found);
}

void FourCardKenoPaytableBoard::UpdateLabelDisplays() {
  const KenoCard* card = ShownCard();
  if (!card) return;
  if (hitLabel) hitLabel->text = std::to_string(card->Hits());
  if (pickedLabel) pickedLabel->text = std::to_string(card->Picked());
}

void FourCardKenoPaytableBoard::UpdateOverviewBoard(int index) {
  const KenoGame* game = KenoGame::Instance();
  // The index must fit both lists, since there may be fewer rows than cards.
  if (!game || index < 0 || index >= static_cast<int>(game->Cards.size()) ||
      index >= static_cast<int>(overviewRows.size()))
    return;
  const KenoCard& card = *game->Cards[static_cast<std::size_t>(index)];
  auto* row = dynamic_cast<FourCardKenoPaytableBoardOverviewRow*>(overviewRows[static_cast<std::size_t>(index)]);
  // A row of another type has no combined bet and spots label, so the base fills it.
  if (!row) {
    MultiKenoPaytableBoard::UpdateOverviewBoard(index);
    return;
  }
  row->UpdateBetPicked(card.Bet, card.Picked());
  // No hits hides both groups, which also clears what the previous game left showing.
  if (card.Hits() == 0) {
    row->ClearLastGame();
    return;
  }
  row->UpdateHits(card.Hits());
  if (card.Winnings() > 0) row->UpdatePays(card.Winnings());
}
