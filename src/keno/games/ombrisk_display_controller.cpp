/*
 * Holds a quick-pick number for each card, fills cards by it, lets the overview cells select their
 * card, and blinks the badges of winning numbers. The numbers are sized at the start, follow picks
 * made by hand and are read through QuickPicksFor. The blink changes only whether a cell shows its
 * badge or its number, not its IsPicked flag, so the marks can be rebuilt from the cells when the
 * cycle is cut short.
 */
#include "keno/games/ombrisk_display_controller.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "poker/round/state_manager.h"
#include "shell/audio_controller.h"
#include "shell/log_manager.h"

namespace {

bool InPickState() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<State::Pick*>(machine->ActiveState());
}

// Badge and number take turns: one is hidden whenever the other is shown. Cells without a badge
// type are left alone.
void ShowMark(KenoBoardValue& cell, bool marked) {
  auto* badgeCell = dynamic_cast<KenoBadgeBoardValue*>(&cell);
  if (!badgeCell) return;
  if (badgeCell->pickBadge) badgeCell->pickBadge->SetActive(marked);
  if (badgeCell->number) badgeCell->number->Object().SetActive(!marked);
}

}  // namespace

void OmbriskDisplayController::Start() {
  FourAndEightCardKenoDisplayController::Start();
  const KenoGame* game = KenoGame::Instance();
  // A game still without its cards opens the merged board itself once it has them.
  if (game && !game->Cards.empty()) LoadDrawState();
  // This sets the shared number and overwrites the entries there are; the list gets its size from
  // InitialiseNumQuickPicksPerBoardArray below.
  if (game) SetNumQuickPicks(game->defaultNumQuickPicks);
  SetOverviewBoardValueButtonEvents();
  InitialiseNumQuickPicksPerBoardArray();
}

void OmbriskDisplayController::InitialiseNumQuickPicksPerBoardArray() {
  const KenoGame* game = KenoGame::Instance();
  if (KenoTutorialMode::IsActive() || !game) return;
  // One entry for each style, looked up later by card index. In tutorial mode the list is left
  // untouched.
  numberOfQuickPicksPerBoard.assign(styles.size(), game->defaultNumQuickPicks);
}

void OmbriskDisplayController::UpdateNumberOfQuickPicksPerBoard() {
  const KenoGame* game = KenoGame::Instance();
  if (KenoTutorialMode::IsActive() || !game || !ActiveCard) return;
  const auto index = static_cast<std::size_t>(ActiveCard->Index);
  // A negative card index turns into a huge unsigned value, so this one test covers both ends.
  if (index >= numberOfQuickPicksPerBoard.size()) return;
  const int picked = ActiveCard->Picked();
  // With a minimum of 2 and a default of 5, a card with 7 spots keeps 7 for its next quick pick,
  // while one with a single spot goes back to 5.
  numberOfQuickPicksPerBoard[index] = picked < game->minimumPicks ? game->defaultNumQuickPicks : picked;
}

void OmbriskDisplayController::SetNumQuickPicks(int picks) {
  FourAndEightCardKenoDisplayController::SetNumQuickPicks(picks);
  // A number chosen here replaces what each card had gathered from its own picks.
  std::fill(numberOfQuickPicksPerBoard.begin(), numberOfQuickPicksPerBoard.end(), picks);
}

int OmbriskDisplayController::QuickPicksFor(int cardIndex) const {
  const auto index = static_cast<std::size_t>(cardIndex);
  // The sign is tested before the list is read; a card without an entry takes the shared number.
  const int picks = cardIndex >= 0 && index < numberOfQuickPicksPerBoard.size() ? numberOfQuickPicksPerBoard[index]
                                                                                 : NumQuickPicks;
  const KenoGame* game = KenoGame::Instance();
  // Only 0 and the maximum limit the result: with a maximum of 10, 12 becomes 10, but 1 stays 1
  // even if the minimum is higher.
  return game ? std::clamp(picks, 0, game->maximumPicks) : picks;
}

void OmbriskDisplayController::OnPickPressed(KenoBoardValue&) {
  // The number is taken from the card's whole pick count, so it doesn't matter which cell was
  // pressed.
  UpdateNumberOfQuickPicksPerBoard();
  ClearLastGame();
  ValidatePickState();
}

engine::Routine OmbriskDisplayController::QuickPickShownCard(Completion completion) {
  KenoGame* game = KenoGame::Instance();
  IsQuickPicking = true;
  if (game) game->OnQuickPick(true);
  EraseAllPicks(true);
  // The card gets all its spots at once; the loop below only reveals them on the cells.
  if (ActiveCard) ActiveCard->QuickPick(QuickPicksFor(ActiveCard->Index));
  const float speed = QuickPickSpeed();
  // ActiveCard is tested on every turn because it may have changed while the routine was waiting.
  for (std::size_t i = 0; ActiveCard && i < boardValues.size() && i < ActiveCard->Values.size(); ++i) {
    if (!boardValues[i]) continue;
    const bool picked = ActiveCard->Values[i]->IsPicked;
    boardValues[i]->SetPicked(picked, nullptr);
    // Only picked cells cost time: 5 spots at a speed of 0.1 take half a second. At 0 the loop
    // runs through without a wait.
    if (picked && speed > 0.0f) co_await engine::Seconds(speed);
  }
  IsQuickPicking = false;
  if (game) game->OnQuickPick(false);
  // Called last, when the flag is down and the game has been told that the quick pick is over.
  if (completion) completion();
}

engine::Routine OmbriskDisplayController::QuickPickAllCards() {
  KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  IsQuickPicking = true;
  game->OnQuickPick(true);
  // All cards are emptied before the first is filled, so no old spots remain beside the new ones.
  EraseAllInstant();
  co_await QuickPickCards(AllCards());
  ShowMergedDrawBoard();
  // Ended first: the panel's overview rules, which the unload below runs, leave the bet buttons
  // off while a quick pick runs.
  IsQuickPicking = false;
  game->LoadOverview(false);
  game->OnQuickPick(false);
  // The draw view's walk leaves the last card shown.
  if (CurrentDisplayState == DisplayState::Single) LoadDrawState();
}

void OmbriskDisplayController::QuickPickCard(KenoCard& card, int position) {
  if (KenoGameAudio* audio = AudioController::Get<KenoGameAudio>()) audio->QuickPick();
  // The position looks up the card's own number; the sound above is skipped when there is no
  // audio.
  card.QuickPick(QuickPicksFor(position));
}

void OmbriskDisplayController::EraseAllPicks(bool silent) {
  switch (CurrentDisplayState) {
    case DisplayState::Single:
      // On a single card the cells are cleared before the call returns, which QuickPickShownCard
      // relies on before it picks. The other two views start a routine instead.
      for (KenoBoardValue* cell : boardValues)
        if (cell) cell->ClearPick();
      break;
    case DisplayState::Overview:
      StartRoutine(ErasePicks_Overview(silent), "ErasePicks_Overview");
      break;
    case DisplayState::Draw:
      StartRoutine(ErasePicks_DrawView(silent), "ErasePicks_DrawView");
      // Erasing from the draw view also puts the cards' quick-pick numbers back to the default;
      // the other views keep them.
      InitialiseNumQuickPicksPerBoardArray();
      break;
    default:
      LogManager::LogError("Current display state does not have a corresponding action.");
      break;
  }
}

void OmbriskDisplayController::ClearLastGame() {
  FourAndEightCardKenoDisplayController::ClearLastGame();
  // Ends a blink still running, so the badges don't go on flashing for a round that has been
  // cleared.
  StopWinFlashCycle();
}

void OmbriskDisplayController::DisableSelection(int enabledIndex) {
  // The base runs first, so that the buttons set below end up usable whatever it did to them.
  FourAndEightCardKenoDisplayController::DisableSelection(enabledIndex);
  // The lock stays a flag: no button is greyed by it.
  for (engine::Button* button : boardSelectionBtns)
    if (button) button->interactable = true;
  if (boardsOverviewBtn) boardsOverviewBtn->interactable = true;
}

void OmbriskDisplayController::StartPick() {
  FourAndEightCardKenoDisplayController::StartPick();
  // Undoes the lock set in OnDrawStateBegins, so overview cells select cards again.
  EnableOverviewBoardValueButtonEvents(true);
}

void OmbriskDisplayController::OnDrawStateBegins() {
  EnableSelection(false);
  EnableOverviewBoardValueButtonEvents(false);
}

void OmbriskDisplayController::SetOverviewBoardValueButtonEvents() {
  // Each cell of an overview board selects that board's card: those of board 2 call
  // OnCardSelected(2). The handler holds its own copy of the index, so it stays right after the
  // loop ends.
  for (std::size_t i = 0; i < overviewBoards.size(); ++i)
    for (KenoBoardValue* cell : overviewBoards[i].boardValues)
      if (auto* button = dynamic_cast<OmbriskOverviewBoardValue*>(cell))
        button->SetButtonEvent([this, i] { OnCardSelected(static_cast<int>(i)); });
}

void OmbriskDisplayController::EnableOverviewBoardValueButtonEvents(bool enabled) {
  for (const OverviewBoard& board : overviewBoards)
    for (KenoBoardValue* cell : board.boardValues)
      if (auto* button = dynamic_cast<OmbriskOverviewBoardValue*>(cell)) button->EnableButtonEvent(enabled);
}

void OmbriskDisplayController::StartWinFlashCycle() {
  // Two cycles at once would switch the same badges against each other.
  StopRoutine(winFlashCycle);
  winFlashCycle = StartRoutine(FlashHitBadgesRoutine(), "FlashHitBadges");
}

void OmbriskDisplayController::StopWinFlashCycle() {
  // A cycle that ended by itself has already shown its badges again, so there is nothing to
  // restore.
  if (!winFlashCycle.Running()) return;
  StopRoutine(winFlashCycle);
  // Stopped half way, a blink would leave a marked number without its badge.
  RestoreMarks();
}

void OmbriskDisplayController::RestoreMarks() {
  for (KenoBoardValue* cell : boardValues)
    if (cell) ShowMark(*cell, cell->IsPicked);
}

engine::Routine OmbriskDisplayController::FlashHitBadgesRoutine() {
  // The cycle starts over from the first card for as long as the round waits in Pick.
  do {
    // Fetched again on each pass, because the game may have changed during the waits.
    const KenoGame* game = KenoGame::Instance();
    const std::size_t count = game ? game->Cards.size() : 0;
    for (std::size_t c = 0; c < count; ++c) {
      if (game->Cards[c]->Winnings() == 0) continue;
      // A flash is one wait hidden and one shown, so 3 flashes at 0.5 seconds would take 3
      // seconds. Each card ends with its badges shown.
      for (int flash = 0; flash < AmountOfFlashes; ++flash) {
        EnableHitBadges(static_cast<int>(c), false);
        co_await engine::Seconds(TimeBetweenFlashes);
        EnableHitBadges(static_cast<int>(c), true);
        co_await engine::Seconds(TimeBetweenFlashes);
      }
    }
    // This wait lies outside the card loop so that a pass without any winning card still pauses
    // instead of spinning. The state is tested after it, so one pass runs even if the round isn't
    // in Pick yet.
    co_await engine::Seconds(TimeBetweenFlashes);
  } while (InPickState());
}

void OmbriskDisplayController::EnableHitBadges(int cardIndex, bool enabled) {
  const KenoGame* game = KenoGame::Instance();
  if (!game || cardIndex < 0 || cardIndex >= static_cast<int>(game->Cards.size())) return;
  const KenoCard& card = *game->Cards[static_cast<std::size_t>(cardIndex)];
  for (KenoBoardValue* cell : boardValues) {
    // The cell must show the number as drawn and picked, and the given card must have hit it; a
    // number hit only by other cards keeps its badge.
    if (!cell || !cell->IsDrawn || !cell->IsPicked) continue;
    const KenoCard::KenoCardValue* value = card.GetBoardValue(cell->Number);
    if (value && value->IsHit) ShowMark(*cell, enabled);
  }
}
