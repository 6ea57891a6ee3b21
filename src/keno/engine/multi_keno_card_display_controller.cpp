/*
 * Switches a multi-card screen between one card, pages of small overview boards and the merged
 * draw board. CurrentDisplayState names the view and decides what a quick pick, an erase or a
 * press of the overview button does; it has to be set before ValidatePickState, which allows
 * picking in the single view alone. Bet and pick changes run through ValidateSelectionState, which
 * holds the player on a card with a bet until it has enough picks.
 */
#include "keno/engine/multi_keno_card_display_controller.h"

#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_game.h"

namespace {

KenoGame* RunningGame() { return KenoGame::Instance(); }

}  // namespace

void MultiKenoCardDisplayController::Start() {
  MergedKenoCardDisplayController::Start();
  if (boardsOverviewBtn) overviewClick_ = boardsOverviewBtn->onClick.Subscribe([this] { OnOverviewSelected(); });
}

void MultiKenoCardDisplayController::InitialiseBoardValues() {
  MergedKenoCardDisplayController::InitialiseBoardValues();
  // Cells are numbered by position from 1, so each list has to be in board order: entry 0 shows 1.
  for (const OverviewBoard& board : overviewBoards)
    for (std::size_t i = 0; i < board.boardValues.size(); ++i)
      if (board.boardValues[i]) board.boardValues[i]->SetNumber(static_cast<int>(i) + 1);
}

void MultiKenoCardDisplayController::OnEnable() {
  MergedKenoCardDisplayController::OnEnable();
  // Held while enabled; OnDisable drops the subscription, so bet changes do not reach a disabled
  // board.
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { ValidateSelectionState(); });
}

void MultiKenoCardDisplayController::OnDisable() {
  MergedKenoCardDisplayController::OnDisable();
  betChanged_.Reset();
}

void MultiKenoCardDisplayController::LoadSingleCardState(KenoCard* card) {
  MergedKenoCardDisplayController::LoadSingleCardState(card);
  // Starts the paging over: the next press of the overview button shows page 0.
  CurrentOverviewIndex = -1;
  NextOverviewIndex = 0;
  ValidateSelectionState();
  ValidatePickState();
}

void MultiKenoCardDisplayController::OnCardSelected(int index) {
  MergedKenoCardDisplayController::OnCardSelected(index);
  if (singleView) singleView->SetActive(true);
  OnSingleView.Raise();
  for (engine::SceneObject* page : overviews)
    if (page) page->SetActive(false);
}

void MultiKenoCardDisplayController::OnPickPressed(KenoBoardValue& cell) {
  MergedKenoCardDisplayController::OnPickPressed(cell);
  ValidateSelectionState();
}

void MultiKenoCardDisplayController::EraseAllPicks(bool silent) {
  MergedKenoCardDisplayController::EraseAllPicks(silent);
  // Outside the single view an erase covers the whole game, so each card is cleared here.
  if (CurrentDisplayState != DisplayState::Single)
    if (const KenoGame* game = RunningGame())
      for (const auto& card : game->Cards) card->ClearPicks();
  ValidateSelectionState();
}

void MultiKenoCardDisplayController::ClearLastGame() {
  MergedKenoCardDisplayController::ClearLastGame();
  for (const OverviewBoard& board : overviewBoards)
    for (KenoBoardValue* cell : board.boardValues)
      if (cell) cell->SetDrawn(false);
}

engine::Routine MultiKenoCardDisplayController::QuickPick(Completion completion) {
  if (CurrentDisplayState == DisplayState::Single) return MergedQuickPick(std::move(completion));
  return OverviewQuickPick(std::move(completion));
}

// Runs through without waiting. The selection is unlocked before the completion is called, so the
// completion finds it usable.
engine::Routine MultiKenoCardDisplayController::OverviewQuickPick(Completion completion) {
  if (QuickPickSpeed() > 0.0f) DisableSelection(-1);
  QuickPickAll();
  EnableSelection(true);
  if (completion) completion();
  co_return;
}

// Clears the cells of the shared board; the cards keep their picks, from which the board is
// rebuilt.
void MultiKenoCardDisplayController::ClearBoardValues() {
  for (KenoBoardValue* cell : boardValues) {
    if (!cell) continue;
    cell->SetPicked(false, nullptr);
    cell->SetDrawn(false);
  }
}

void MultiKenoCardDisplayController::ShowSingleView() {
  if (singleView) singleView->SetActive(true);
  for (engine::SceneObject* page : overviews)
    if (page) page->SetActive(false);
}

// The cells are cleared first, because the merge in the base call only adds picked marks. When the
// draw view is already up, LoadDrawState returns at once, so the merged marks and the single view
// are put in place before it.
void MultiKenoCardDisplayController::OnStartGame() {
  ClearBoardValues();
  MergedKenoCardDisplayController::OnStartGame();
  ShowSingleView();
  LoadDrawState();
}

void MultiKenoCardDisplayController::DisableSelection(int enabledIndex) {
  MergedKenoCardDisplayController::DisableSelection(enabledIndex);
  // The overview button is locked too, even when one card's button stays usable.
  if (boardsOverviewBtn) boardsOverviewBtn->interactable = false;
}

void MultiKenoCardDisplayController::EnableSelection(bool state) {
  MergedKenoCardDisplayController::EnableSelection(state);
  if (boardsOverviewBtn) boardsOverviewBtn->interactable = state;
}

void MultiKenoCardDisplayController::ShowMergedDrawBoard() {
  for (KenoBoardValue* cell : boardValues)
    if (cell) cell->LoadStyles(drawBoardStyle);
  DisplayMergedBoard();
}

void MultiKenoCardDisplayController::LoadDrawState() {
  if (CurrentDisplayState == DisplayState::Draw) return;
  ShowMergedDrawBoard();
  ShowSingleView();
  CurrentDisplayState = DisplayState::Draw;
  if (KenoGame* game = RunningGame()) game->LoadOverview(false);
  ValidatePickState();
}

void MultiKenoCardDisplayController::LoadCardIntoOverview(int index) {
  const KenoGame* game = RunningGame();
  // LoadPage asks for full pages, so indexes past the last card or board can arrive here and are
  // ignored.
  if (!game || index < 0 || index >= static_cast<int>(game->Cards.size()) ||
      index >= static_cast<int>(overviewBoards.size()))
    return;
  const KenoCard& card = *game->Cards[static_cast<std::size_t>(index)];
  KenoBoardStyles* cardStyles = StylesFor(card);
  const OverviewBoard& board = overviewBoards[static_cast<std::size_t>(index)];
  for (KenoBoardValue* cell : board.boardValues)
    if (cell) cell->LoadStyles(cardStyles);
  for (std::size_t i = 0; i < board.boardValues.size() && i < card.Values.size(); ++i)
    if (board.boardValues[i]) board.boardValues[i]->LoadData(*card.Values[i]);
}

void MultiKenoCardDisplayController::LoadPage(int page) {
  for (int i = 0; i < kCardsPerPage; ++i) LoadCardIntoOverview(page * kCardsPerPage + i);
}

void MultiKenoCardDisplayController::OnOverviewSelected() {
  PlaySelectionClick();
  OnOverview.Raise();
  // With three pages, presses show pages 0, 1 and 2, the fourth press shows the draw board and the
  // fifth page 0 again.
  const int lastPage = static_cast<int>(overviews.size()) - 1;
  if (CurrentDisplayState == DisplayState::Overview && CurrentOverviewIndex == lastPage)
    LoadDrawState();
  else
    LoadOverviewState();
}

void MultiKenoCardDisplayController::LoadOverviewState() {
  CurrentDisplayState = DisplayState::Overview;
  LoadNextCardsIntoOverview();
  ShowOverview();
  if (KenoGame* game = RunningGame()) game->LoadOverview(false);
  ValidatePickState();
}

void MultiKenoCardDisplayController::ShowOverview() {
  if (singleView) singleView->SetActive(false);
  CurrentOverviewIndex = NextOverviewIndex;
  for (std::size_t p = 0; p < overviews.size(); ++p)
    if (overviews[p]) overviews[p]->SetActive(static_cast<int>(p) == CurrentOverviewIndex);
  // Wraps to 0 after the last page; the test for an empty list avoids a modulo by zero.
  NextOverviewIndex = overviews.empty() ? 0 : (NextOverviewIndex + 1) % static_cast<int>(overviews.size());
}

// With a minimum of 2 and a bet of 1, a card with one pick locks the selection to itself, and the
// second pick unlocks it. A card without a bet may be left with too few picks.
void MultiKenoCardDisplayController::ValidateSelectionState() {
  if (!validateSingleCardSelection || CurrentDisplayState == DisplayState::Overview || !ActiveCard) return;
  const KenoGame* game = RunningGame();
  const int minimum = game ? game->minimumPicks : 2;
  if (SelectionLocked) {
    if (NumPicked() >= minimum) EnableSelection(true);
    return;
  }
  if (ActiveCard->Bet >= 1 && NumPicked() < minimum) DisableSelection(ActiveCard->Index);
}
