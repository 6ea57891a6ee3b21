/*
 * Runs quick pick and erase over the game's cards with a pause between them, and keeps the
 * overview button's face in step with the display state. The load overrides call the base first
 * and then set the face. QuickPick uses the base's routine for a single card and QuickPickCards
 * otherwise, while erasing on the overview runs as a routine started by EraseAllPicks.
 */
#include "keno/games/vl_keno_card_display_controller.h"

#include <algorithm>

#include "engine/image.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_game.h"

void VLKenoCardDisplayController::ShowOverviewButtonFace(const std::shared_ptr<const engine::Sprite>& face) {
  if (!boardsOverviewBtn || !face) return;
  if (auto* image = boardsOverviewBtn->Object().GetComponent<engine::Image>()) image->sprite = face;
}

void VLKenoCardDisplayController::ShowOutsideOverviewFace() {
  if (!overviewBtnQuadView.empty()) ShowOverviewButtonFace(overviewBtnQuadView[0]);
}

void VLKenoCardDisplayController::LoadOverviewState() {
  MultiKenoCardDisplayController::LoadOverviewState();
  // Without a second face, a next page of 1 falls back to the single view face.
  if (NextOverviewIndex == 1 && overviewBtnQuadView.size() > 1)
    ShowOverviewButtonFace(overviewBtnQuadView[1]);
  else
    ShowOverviewButtonFace(overviewBtnSingleView);
}

void VLKenoCardDisplayController::LoadDrawState() {
  MultiKenoCardDisplayController::LoadDrawState();
  ShowOutsideOverviewFace();
}

void VLKenoCardDisplayController::LoadSingleCardState(KenoCard* card) {
  MultiKenoCardDisplayController::LoadSingleCardState(card);
  ShowOutsideOverviewFace();
}

engine::Routine VLKenoCardDisplayController::QuickPick(Completion completion) {
  KenoGame* game = KenoGame::Instance();
  if (game) game->ClearLastGame();
  if (CurrentDisplayState == DisplayState::Single) {
    // The completion moves into the base routine, and the co_return keeps it from being called
    // again here.
    co_await MultiKenoCardDisplayController::QuickPick(std::move(completion));
    co_return;
  }
  if (QuickPickSpeed() > 0.0f) DisableSelection(-1);
  co_await QuickPickCards();
  EnableSelection(true);
  if (completion) completion();
}

engine::Routine VLKenoCardDisplayController::QuickPickCards() {
  KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  // A card left at one spot would otherwise be filled with one spot it cannot start with.
  if (NumQuickPicks < game->minimumPicks) NumQuickPicks = game->defaultNumQuickPicks;
  // The cap comes after the default, so a default above maximumPicks is cut down too.
  NumQuickPicks = std::min(NumQuickPicks, game->maximumPicks);
  for (std::size_t i = 0; i < game->Cards.size(); ++i) {
    game->Cards[i]->QuickPick(NumQuickPicks);
    if (CurrentDisplayState == DisplayState::Overview)
      LoadCardIntoOverview(static_cast<int>(i));
    else
      game->LoadCard(static_cast<int>(i));
    // The wait also follows the last card, so four cards take 0.8 s before QuickPick goes on.
    co_await engine::Seconds(TimeBetweenCards);
  }
}

void VLKenoCardDisplayController::EraseAllPicks(bool silent) {
  MultiKenoCardDisplayController::EraseAllPicks(silent);
  if (CurrentDisplayState == DisplayState::Overview) StartRoutine(ErasePicksOverview(), "ErasePicksOverview");
}

engine::Routine VLKenoCardDisplayController::ErasePicksOverview() {
  const KenoGame* game = KenoGame::Instance();
  if (!game) co_return;
  for (std::size_t i = 0; i < game->Cards.size(); ++i) {
    game->Cards[i]->ClearPicks();
    LoadCardIntoOverview(static_cast<int>(i));
    co_await engine::Seconds(TimeBetweenCards);
  }
  // The page on show is refreshed, not the next one opened.
  NextOverviewIndex = std::max(CurrentOverviewIndex, 0);
  // Runs once the loop has cleared the cards; a negative CurrentOverviewIndex has become page 0 by
  // now.
  LoadOverviewState();
  ValidateSelectionState();
}
