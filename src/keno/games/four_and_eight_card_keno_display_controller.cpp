/*
 * Runs quick picks and erases that walk through the cards with a pause after each, in the way the
 * current display state calls for. QuickPick leaves the single view to the base class and
 * otherwise runs QuickPickAllCards, which empties the cards and fills them through QuickPickCards.
 * EraseAllPicks starts a separate routine for the overview or the draw view. IsQuickPicking and
 * IsErasing stay set across the pauses and are cleared only once the walk is over and the view
 * restored.
 */
#include "keno/games/four_and_eight_card_keno_display_controller.h"

#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/games/eight_card_keno_paytable_board.h"
#include "shell/audio_controller.h"

namespace {

KenoGameAudio* Audio() { return AudioController::Get<KenoGameAudio>(); }

}  // namespace

void FourAndEightCardKenoDisplayController::Start() {
  VLKenoCardDisplayController::Start();
  if (const KenoGame* game = KenoGame::Instance()) SetNumQuickPicks(game->defaultNumQuickPicks);
}

FourAndEightCardKenoDisplayController::CardList FourAndEightCardKenoDisplayController::AllCards() const {
  CardList cards;
  // The game keeps ownership and the list holds plain pointers; without a game the list is empty.
  if (const KenoGame* game = KenoGame::Instance())
    for (const auto& card : game->Cards) cards.push_back(card.get());
  return cards;
}

FourAndEightCardKenoDisplayController::CardList FourAndEightCardKenoDisplayController::PageCards(int page) const {
  const CardList all = AllCards();
  CardList cards;
  // If a page held 4 cards, page 1 would cover indexes 4 to 7. The range is cut at the end of the
  // list, and a page beyond it gives an empty list.
  for (int i = page * kCardsPerPage; i < (page + 1) * kCardsPerPage && i < static_cast<int>(all.size()); ++i)
    if (i >= 0) cards.push_back(all[static_cast<std::size_t>(i)]);
  return cards;
}

void FourAndEightCardKenoDisplayController::CheckNumQuickPicks() {
  const KenoGame* game = KenoGame::Instance();
  // A count below the minimum becomes the default, not the minimum; a count that is too high is
  // not checked here.
  if (game && NumQuickPicks < game->minimumPicks) NumQuickPicks = game->defaultNumQuickPicks;
}

void FourAndEightCardKenoDisplayController::EnablePanelQuickPickAndErase() const {
  if (KenoGameInterface* panel = KenoGameInterface::Instance()) {
    panel->EnableQuickPickButton(true);
    panel->EnableEraseButton(true);
  }
}

engine::Routine FourAndEightCardKenoDisplayController::QuickPick(Completion completion) {
  if (CurrentDisplayState == DisplayState::Single) {
    co_await QuickPickShownCard(std::move(completion));
    co_return;
  }
  if (QuickPickSpeed() > 0.0f && ActiveCard) DisableSelection(ActiveCard->Index);
  co_await QuickPickAllCards();
  // Selection is back on before completion runs, so the caller finds the board usable.
  EnableSelection(true);
  if (completion) completion();
}

engine::Routine FourAndEightCardKenoDisplayController::QuickPickAllCards() {
  KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  IsQuickPicking = true;
  game->OnQuickPick(true);
  // The cards are emptied before the count is checked and the first card filled, so no old spots
  // remain beside the new ones.
  EraseAllInstant();
  CheckNumQuickPicks();
  if (CurrentDisplayState == DisplayState::Overview) {
    // The loop ends when LoadOverviewState brings CurrentOverviewIndex back to this page, so it
    // relies on that call to move through the pages and wrap round. The user ends on the page
    // where the quick pick began.
    const int startPage = CurrentOverviewIndex;
    do {
      co_await QuickPickCards(PageCards(CurrentOverviewIndex));
      LoadOverviewState();
    } while (CurrentOverviewIndex != startPage);
  } else {
    co_await QuickPickCards(AllCards());
    // The walk showed the cards one at a time through LoadCard, so the merged board and the Draw
    // state have to be set again.
    ShowMergedDrawBoard();
    CurrentDisplayState = DisplayState::Draw;
    game->LoadOverview(false);
  }
  IsQuickPicking = false;
  game->OnQuickPick(false);
}

engine::Routine FourAndEightCardKenoDisplayController::QuickPickShownCard(Completion completion) {
  return VLKenoCardDisplayController::QuickPick(std::move(completion));
}

// The list is taken by value so that the routine owns it across its pauses; the cards themselves
// must outlive the walk. Eight cards take 8 x 0.4 = 3.2 s.
engine::Routine FourAndEightCardKenoDisplayController::QuickPickCards(CardList cards) {
  if (!KenoGame::Instance()) co_return;
  const int count = static_cast<int>(cards.size());
  for (int position = 0; position < count; ++position) {
    KenoCard& card = *cards[static_cast<std::size_t>(position)];
    QuickPickCard(card, position);
    ShowQuickPickedCard(card, position, count);
    co_await engine::Seconds(QuickPickWaitTime);
  }
}

void FourAndEightCardKenoDisplayController::QuickPickCard(KenoCard& card, int) { card.QuickPick(NumQuickPicks); }

void FourAndEightCardKenoDisplayController::ShowQuickPickedCard(const KenoCard& card, int, int) {
  if (CurrentDisplayState == DisplayState::Overview)
    LoadCardIntoOverview(card.Index);
  else if (KenoGame* game = KenoGame::Instance())
    game->LoadCard(card.Index);
}

void FourAndEightCardKenoDisplayController::EraseAllInstant() {
  for (KenoCard* card : AllCards()) {
    card->ClearPicks();
    if (CurrentDisplayState == DisplayState::Draw)
      ShowMergedDrawBoard();
    else if (CurrentDisplayState == DisplayState::Overview)
      LoadCardIntoOverview(card->Index);
  }
}

// The base class's erase runs first; in the single view nothing follows it.
void FourAndEightCardKenoDisplayController::EraseAllPicks(bool silent) {
  VLKenoCardDisplayController::EraseAllPicks(silent);
  if (CurrentDisplayState == DisplayState::Overview)
    StartRoutine(ErasePicks_Overview(false), "ErasePicks_Overview");
  else if (CurrentDisplayState == DisplayState::Draw)
    StartRoutine(ErasePicks_DrawView(false), "ErasePicks_DrawView");
}

engine::Routine FourAndEightCardKenoDisplayController::ErasePicks_DrawView(bool silent) {
  KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  IsErasing = true;
  const CardList cards = AllCards();
  // All picks are gone before the first pause, so the walk below only shows the emptied cards. The
  // overview erase instead clears each card on its turn.
  for (KenoCard* card : cards) card->ClearPicks();
  for (KenoCard* card : cards) {
    if (!silent)
      if (KenoGameAudio* audio = Audio()) audio->Erase();
    game->LoadCard(card->Index);
    co_await engine::Seconds(QuickPickWaitTime);
  }
  // Runs while IsErasing is still set; a derived class can end the walk differently by overriding
  // it.
  ReturnToDrawViewAfterErase();
  IsErasing = false;
  EnablePanelQuickPickAndErase();
}

void FourAndEightCardKenoDisplayController::ReturnToDrawViewAfterErase() {
  LoadDrawState();
  ValidateSelectionState();
}

engine::Routine FourAndEightCardKenoDisplayController::ErasePicks_Overview(bool silent) {
  const int startPage = CurrentOverviewIndex;
  IsErasing = true;
  while (true) {
    for (KenoCard* card : PageCards(CurrentOverviewIndex)) {
      if (!silent)
        if (KenoGameAudio* audio = Audio()) audio->Erase();
      card->ClearPicks();
      LoadCardIntoOverview(card->Index);
      // The pay list row is updated by hand along with the mini board; a missing list or row is
      // skipped.
      if (EightCardKenoPaytableBoard* paytable = EightCardKenoPaytableBoard::Instance())
        if (EightCardKenoPaytableBoardRow* row = paytable->RowFor(card->Index)) row->UpdatePicked(card->Picked(), *card);
      co_await engine::Seconds(QuickPickWaitTime);
    }
    LoadOverviewState();
    // Tested after the page change, so the starting page is erased first and is the one shown at
    // the end.
    if (CurrentOverviewIndex == startPage) break;
  }
  ValidateSelectionState();
  IsErasing = false;
  EnablePanelQuickPickAndErase();
  ClearBoardValues();
}

// The draw view marks just the drawn cell, while the overview reloads its current cards because
// one number can matter to several of them. The single view gets only the sound here.
void FourAndEightCardKenoDisplayController::OnDraw(int number, bool isHit) {
  if (CurrentDisplayState == DisplayState::Draw) {
    if (KenoBoardValue* cell = CellFor(number)) cell->SetDrawn(true);
  } else if (CurrentDisplayState == DisplayState::Overview) {
    LoadCurrentCardsIntoOverview();
  }
  if (KenoGameAudio* audio = Audio()) {
    if (isHit)
      audio->Hit();
    else
      audio->Miss();
  }
}

void FourAndEightCardKenoDisplayController::OnStartGame() {
  // A game started from the single view moves to the draw view; the other views stay as they are.
  if (CurrentDisplayState == DisplayState::Single) LoadDrawState();
}
