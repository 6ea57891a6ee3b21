/*
 * Keeps the board cells and the active card in step. While enabled, it loads the card from
 * OnDisplayCard into the cells, and a changed cell comes back through OnPicked to be copied to
 * that card. The quick pick runs from card to cells: the card chooses its numbers first, then the
 * cells reveal them in board order. Without an active card, marks on the cells are stored nowhere.
 */
#include "keno/engine/keno_card_display_controller.h"

#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

namespace {

void AppClick() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

KenoGameAudio* Audio() { return AudioController::Get<KenoGameAudio>(); }

}  // namespace

float KenoCardDisplayController::QuickPickSpeed() const {
  const KenoDrawController* draw = KenoDrawController::Instance();
  return draw ? draw->GameSpeed : 0.0f;
}

void KenoCardDisplayController::Start() {
  const KenoGame* game = KenoGame::Instance();
  SetNumQuickPicks(game ? game->maximumPicks : 10);
}

void KenoCardDisplayController::InitialiseBoardValues() {
  // Presses and draws find their cell or value by this number, so it must be set before either is
  // handled.
  for (std::size_t i = 0; i < boardValues.size(); ++i)
    if (boardValues[i]) boardValues[i]->SetNumber(static_cast<int>(i) + 1);
}

void KenoCardDisplayController::OnEnable() {
  instance_ = this;
  displayCard_ = KenoGame::OnDisplayCard.Subscribe([this](KenoCard* card) { LoadSingleCardState(card); });
}

void KenoCardDisplayController::OnDisable() {
  // Another board may have been enabled before this one is disabled; its instance must survive.
  if (instance_ == this) instance_ = nullptr;
  displayCard_.Reset();
}

KenoBoardValue* KenoCardDisplayController::CellFor(int number) const {
  for (KenoBoardValue* cell : boardValues)
    if (cell && cell->Number == number) return cell;
  return nullptr;
}

KenoBoardStyles* KenoCardDisplayController::StylesFor(const KenoCard& card) const {
  return card.Index >= 0 && card.Index < static_cast<int>(styles.size()) ? styles[static_cast<std::size_t>(card.Index)]
                                                                          : nullptr;
}

void KenoCardDisplayController::LoadSingleCardState(KenoCard* card) {
  CurrentDisplayState = DisplayState::Single;
  ActiveCard = card;
  // A null card still becomes the active card, but the cells keep what they last showed.
  if (!card) return;
  KenoBoardStyles* cardStyles = StylesFor(*card);
  for (std::size_t i = 0; i < card->Values.size() && i < boardValues.size(); ++i) {
    if (!boardValues[i]) continue;
    // Styles go first, because a badge cell takes its drawn colour from the style set while
    // loading its data.
    boardValues[i]->LoadStyles(cardStyles);
    boardValues[i]->LoadData(*card->Values[i]);
  }
}

void KenoCardDisplayController::PlaySelectionClick() const {
  if (KenoGameAudio* audio = Audio()) audio->PlayClick();
}

void KenoCardDisplayController::OnCardSelected(int index) {
  PlaySelectionClick();
  if (KenoGame* game = KenoGame::Instance()) game->LoadCard(index);
}

void KenoCardDisplayController::OnPicked(KenoBoardValue& cell, bool silent) {
  if (!ActiveCard) return;
  if (KenoCard::KenoCardValue* value = ActiveCard->GetBoardValue(cell.Number)) value->SetPicked(cell.IsPicked, silent);
}

void KenoCardDisplayController::OnPickPressed(KenoBoardValue&) {
  // The next quick pick then marks as many spots as the player has marked by hand.
  if (ActiveCard) NumQuickPicks = ActiveCard->Picked();
}

void KenoCardDisplayController::EraseAllPicks(bool) {
  // Clearing a marked cell also unmarks its number on the card and raises the picks callback. The
  // card is cleared separately below, which covers cells that refuse the change.
  for (KenoBoardValue* cell : boardValues)
    if (cell) cell->ClearPick();
  // A multi-card board may erase before any card was shown.
  if (ActiveCard) ActiveCard->ClearPicks();
}

void KenoCardDisplayController::ClearLastGame() {
  for (KenoBoardValue* cell : boardValues)
    if (cell) cell->SetDrawn(false);
  // The cells show one card, but the last game is cleared on all cards of the game.
  if (const KenoGame* game = KenoGame::Instance())
    for (const auto& card : game->Cards) card->ClearLastGame();
}

void KenoCardDisplayController::OnDraw(int number, bool isHit) {
  if (KenoBoardValue* cell = CellFor(number)) cell->SetDrawn(true);
  // The sound follows the caller's isHit, not the mark on the cell, and plays even if no cell has
  // the number.
  if (KenoGameAudio* audio = Audio()) {
    if (isHit)
      audio->Hit();
    else
      audio->Miss();
  }
}

engine::Routine KenoCardDisplayController::QuickPick(Completion completion) {
  return SingleCardQuickPick(std::move(completion));
}

engine::Routine KenoCardDisplayController::SingleCardQuickPick(Completion completion) {
  KenoGame* game = KenoGame::Instance();
  IsQuickPicking = true;
  if (game) game->OnQuickPick(true);
  EraseAllPicks(false);
  // Too few falls back to the default and too many is capped: with a minimum of 2, default of 5
  // and maximum of 10, 1 becomes 5, 12 becomes 10 and 7 stays.
  if (game && NumQuickPicks < game->minimumPicks) NumQuickPicks = game->defaultNumQuickPicks;
  if (game) NumQuickPicks = std::min(NumQuickPicks, game->maximumPicks);
  // The card has all its marks before the first wait; only the display of them is spread over
  // time.
  if (ActiveCard) ActiveCard->QuickPick(NumQuickPicks);
  const float speed = QuickPickSpeed();
  // Without waits the loop makes no click, so one click stands for the whole pick.
  if (speed <= 0.0f) AppClick();
  // ActiveCard is tested on each pass because it can change during a wait; a null card ends the
  // reveal.
  for (std::size_t i = 0; ActiveCard && i < boardValues.size() && i < ActiveCard->Values.size(); ++i) {
    if (!boardValues[i]) continue;
    const bool picked = ActiveCard->Values[i]->IsPicked;
    // SetPicked rather than Pick, so the cell does not write the mark back or play the pick sound.
    boardValues[i]->SetPicked(picked, nullptr);
    // Only marked cells wait, and the last cell of the board does not: 5 marks below it at 0.1
    // seconds take about half a second.
    if (picked && i + 1 < boardValues.size() && speed > 0.0f) {
      AppClick();
      co_await engine::Seconds(speed);
    }
  }
  // Cleared and announced before the completion, which can therefore start another quick pick.
  IsQuickPicking = false;
  if (game) game->OnQuickPick(false);
  if (completion) completion();
}

void KenoCardDisplayController::EnablePicking() {
  for (KenoBoardValue* cell : boardValues)
    if (cell) cell->EnablePicking();
}

void KenoCardDisplayController::DisablePicking() {
  for (KenoBoardValue* cell : boardValues)
    if (cell) cell->DisablePicking();
}

bool KenoCardDisplayController::IsHitValue(int number) const {
  const KenoBoardValue* cell = CellFor(number);
  // Tests the mark alone, so it can be asked before the number is shown as drawn; a number without
  // a cell is no hit.
  return cell && cell->IsPicked;
}
