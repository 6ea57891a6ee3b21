/*
 * Adds board calls to the base game's start, pick and draw steps; the base step runs first each
 * time, and without a board only the board call is skipped.
 */
#include "keno/engine/multi_keno_game.h"

#include "keno/engine/merged_keno_card_display_controller.h"

void MultiKenoGame::Start() {
  KenoGame::Start();
  if (MergedKenoCardDisplayController* board = MergedKenoCardDisplayController::Instance()) board->ShowInitialBoard();
}

void MultiKenoGame::StartPick() {
  KenoGame::StartPick();
  if (MergedKenoCardDisplayController* board = MergedKenoCardDisplayController::Instance()) board->StartPick();
  EnablePicking(true);
}

void MultiKenoGame::StartDraw() {
  KenoGame::StartDraw();
  if (KenoCardDisplayController* board = KenoCardDisplayController::Instance()) board->OnStartGame();
}
