/*
 * Fills the large board and the small overview boards from the cards, carrying each value's
 * Ondrith flag along with the usual data. The display state decides where a drawn number shows: on
 * the large board in the two draw states, otherwise by reloading the small boards. Only in
 * DrawBonus is the cell also tagged with the active card's index. ClearLastGame has to undo this
 * on the cells, the cards and the small boards.
 */
#include "keno/games/keno_ondrith_card_display_controller.h"

#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/games/ondrith_card.h"
#include "keno/games/ondrith_keno_badge_board_value.h"

namespace {

// A plain card value also gives false, as the cast then yields null, so callers need not know
// which kind of card they hold.
bool IsOndrithValue(const KenoCard::KenoCardValue& value) {
  const auto* ondrith = dynamic_cast<const OndrithCard::OndrithCardValue*>(&value);
  return ondrith && ondrith->IsOndrith;
}

}  // namespace

void KenoOndrithCardDisplayController::LoadSingleCardState(KenoCard* card) {
  CurrentDisplayState = ondrithDrawing ? DisplayState::DrawBonus : DisplayState::Single;
  ActiveCard = card;
  if (card) {
    KenoBoardStyles* cardStyles = StylesFor(*card);
    // Cell i shows value i, and the shorter of the two lists ends the loop.
    for (std::size_t i = 0; i < card->Values.size() && i < boardValues.size(); ++i) {
      KenoBoardValue* cell = boardValues[i];
      if (!cell) continue;
      // The flag is set ahead of LoadStyles and LoadData, so it is current when they run. It is
      // passed when false too, which clears what the previous card left.
      if (auto* ondrith = dynamic_cast<OndrithKenoBadgeBoardValue*>(cell))
        ondrith->SetCardOndrith(IsOndrithValue(*card->Values[i]));
      cell->LoadStyles(cardStyles);
      cell->LoadData(*card->Values[i]);
    }
  }
  // Runs for a null card too, in which case the cells keep what they showed.
  ValidatePickState();
}

void KenoOndrithCardDisplayController::OnDraw(int number, bool isHit) {
  if (CurrentDisplayState == DisplayState::DrawBonus) {
    if (auto* cell = dynamic_cast<OndrithKenoBadgeBoardValue*>(CellFor(number))) {
      const KenoGame* game = KenoGame::Instance();
      // Tagged before SetDrawn, so the cell already knows its card when it is marked as drawn.
      // Without a game the tag is kNoCard.
      cell->TagLanding(game ? game->ActiveCardIndex : OndrithKenoBadgeBoardValue::kNoCard);
      cell->SetDrawn(true);
    }
  } else if (CurrentDisplayState == DisplayState::Draw) {
    if (KenoBoardValue* cell = CellFor(number)) cell->SetDrawn(true);
  } else {
    // The large board is left alone here. The small boards are reloaded from the cards, so a
    // number shows only if the card values already record it.
    LoadCurrentCardsIntoOverview();
  }
  // The sound does not depend on the display state or on finding a cell.
  if (auto* audio = AudioController::Get<KenoGameAudio>()) {
    if (isHit)
      audio->Hit();
    else
      audio->Miss();
  }
}

void KenoOndrithCardDisplayController::ClearLastGame() {
  for (KenoBoardValue* cell : boardValues) {
    if (!cell) continue;
    cell->SetDrawn(false);
    if (auto* ondrith = dynamic_cast<OndrithKenoBadgeBoardValue*>(cell)) {
      ondrith->SetOndrith(false);
      ondrith->ondrithCard = OndrithKenoBadgeBoardValue::kNoCard;
    }
  }
  // The cards lose their extra balls too, or the next redraw of a small board would show them again.
  if (const KenoGame* game = KenoGame::Instance())
    for (const auto& card : game->Cards) {
      card->ClearLastGame();
      if (auto* ondrith = dynamic_cast<OndrithCard*>(card.get())) ondrith->ClearOndrith();
    }
  // The small boards change only when they are loaded, so clearing the cards does not remove their
  // images; that is done here directly.
  for (const OverviewBoard& board : overviewBoards)
    for (KenoBoardValue* cell : board.boardValues)
      if (auto* mini = dynamic_cast<OndrithOmbriskOverviewBoardValue*>(cell)) mini->SetOndrithImage(false);
}

void KenoOndrithCardDisplayController::LoadCardIntoOverview(int index) {
  const KenoGame* game = KenoGame::Instance();
  // Needs both a card and a board at the index: with four cards and three boards, index 3 returns
  // here.
  if (!game || index < 0 || index >= static_cast<int>(game->Cards.size()) ||
      index >= static_cast<int>(overviewBoards.size()))
    return;
  const KenoCard& card = *game->Cards[static_cast<std::size_t>(index)];
  KenoBoardStyles* cardStyles = StylesFor(card);
  const OverviewBoard& board = overviewBoards[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < board.boardValues.size() && i < card.Values.size(); ++i) {
    KenoBoardValue* cell = board.boardValues[i];
    if (!cell) continue;
    cell->LoadStyles(cardStyles);
    if (auto* mini = dynamic_cast<OndrithOmbriskOverviewBoardValue*>(cell))
      mini->SetOndrithImage(IsOndrithValue(*card.Values[i]));
    cell->LoadData(*card.Values[i]);
  }
}
