/*
 * Lets several cards share one board, which shows either the active card or the marks of all cards
 * merged. The selection buttons and SelectionLocked change together in DisableSelection and
 * EnableSelection, which the quick pick and the start of a game use to hold the player on one card
 * or off all of them. DisplayMergedBoard reads the game's cards afresh on each call, but it only
 * adds picked marks and takes none off.
 */
#include "keno/engine/merged_keno_card_display_controller.h"

#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_game.h"

void MergedKenoCardDisplayController::Start() {
  KenoCardDisplayController::Start();
  // The button's position is the card index, so a null entry is skipped without shifting the cards
  // after it.
  for (std::size_t i = 0; i < boardSelectionBtns.size(); ++i)
    if (boardSelectionBtns[i])
      selection_.push_back(boardSelectionBtns[i]->onClick.Subscribe([this, i] { OnCardSelected(static_cast<int>(i)); }));
}

void MergedKenoCardDisplayController::OnPicked(KenoBoardValue& cell, bool silent) {
  if (CurrentDisplayState == DisplayState::Single) KenoCardDisplayController::OnPicked(cell, silent);
}

engine::Routine MergedKenoCardDisplayController::QuickPick(Completion completion) {
  return MergedQuickPick(std::move(completion));
}

engine::Routine MergedKenoCardDisplayController::MergedQuickPick(Completion completion) {
  if (QuickPickSpeed() > 0.0f) DisableSelection(ActiveCardIndex());
  co_await SingleCardQuickPick(std::move(completion));
  // Reached once the awaited pick has finished, so the other cards cannot be selected halfway
  // through a timed pick.
  EnableSelection(true);
}

void MergedKenoCardDisplayController::OnStartGame() {
  DisableSelection(-1);
  DisplayMergedBoard();
}

void MergedKenoCardDisplayController::DisableSelection(int enabledIndex) {
  for (std::size_t i = 0; i < boardSelectionBtns.size(); ++i)
    if (boardSelectionBtns[i]) boardSelectionBtns[i]->interactable = static_cast<int>(i) == enabledIndex;
  SelectionLocked = true;
}

void MergedKenoCardDisplayController::EnableSelection(bool state) {
  for (engine::Button* button : boardSelectionBtns)
    if (button) button->interactable = state;
  SelectionLocked = !state;
}

void MergedKenoCardDisplayController::DisplayMergedBoard() {
  const KenoGame* game = KenoGame::Instance();
  if (!game || game->Cards.empty()) return;
  const KenoCard& first = *game->Cards.front();
  for (std::size_t i = 0; i < boardValues.size() && i < first.Values.size(); ++i)
    if (boardValues[i]) boardValues[i]->SetDrawn(first.Values[i]->IsDrawn);
  // Counts, per number, the cards that mark it so far. If cards 0 and 2 both hold 7, card 0 puts
  // its own badge there at count 0, then card 2 replaces it with the shared style at count 1.
  std::vector<int> marks(boardValues.size(), 0);
  for (const auto& card : game->Cards) {
    const auto* badge = dynamic_cast<const KenoBoardValueBadgeStyles*>(StylesFor(*card));
    for (const auto& value : card->Values) {
      if (!value->IsPicked) continue;
      KenoBoardValue* cell = CellFor(value->Number);
      if (!cell || value->Number < 1 || value->Number > static_cast<int>(marks.size())) continue;
      int& count = marks[static_cast<std::size_t>(value->Number - 1)];
      cell->SetPicked(true, count == 0 ? badge : drawBoardStyle);
      ++count;
    }
  }
}

void MergedKenoCardDisplayController::QuickPickAll() {
  KenoGame* game = KenoGame::Instance();
  IsQuickPicking = true;
  if (game) game->OnQuickPick(true);
  EraseAllPicks(false);
  if (game && NumQuickPicks < game->minimumPicks) NumQuickPicks = game->defaultNumQuickPicks;
  // Cards without a bet get no new picks.
  if (game)
    for (const auto& card : game->Cards)
      if (card->Bet > 0) card->QuickPick(NumQuickPicks);
  DisplayMergedBoard();
  IsQuickPicking = false;
  if (game) game->OnQuickPick(false);
}

void MergedKenoCardDisplayController::LoadDrawState() {
  // A repeated call does nothing, so marks that change while in this state have to be shown
  // through DisplayMergedBoard.
  if (CurrentDisplayState == DisplayState::Draw) return;
  for (KenoBoardValue* cell : boardValues)
    if (cell) cell->LoadStyles(drawBoardStyle);
  DisplayMergedBoard();
  CurrentDisplayState = DisplayState::Draw;
  if (KenoGame* game = KenoGame::Instance()) game->LoadOverview(false);
  IsPickingEnabled = false;
}
