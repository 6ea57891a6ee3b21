/*
 * Follows the last number drawn, and sets the paid game's board aside while the bonus draws use
 * the same cells. OnDraw overwrites LatestDrawNumber with each ball, so the scarab cell is settled
 * only when the draw is over. CacheStandardBoardState and LoadCachedStandardBoardState belong in
 * pairs around a bonus: the first appends to the list without clearing it, and the second empties
 * it.
 */
#include "keno/games/ambrel_keno_card_display_controller.h"

#include "engine/text.h"
#include "keno/games/ambrel_keno_board_value.h"
#include "keno/games/ambrel_paytable_board.h"

AmbrelKenoCardDisplayController* AmbrelKenoCardDisplayController::Instance() {
  return dynamic_cast<AmbrelKenoCardDisplayController*>(KenoCardDisplayController::Instance());
}

std::vector<AmbrelKenoBoardValue*> AmbrelKenoCardDisplayController::BoardValues() const {
  std::vector<AmbrelKenoBoardValue*> cells;
  for (KenoBoardValue* value : boardValues)
    if (auto* cell = dynamic_cast<AmbrelKenoBoardValue*>(value)) cells.push_back(cell);
  return cells;
}

void AmbrelKenoCardDisplayController::OnDraw(int number, bool isHit) {
  KenoCardDisplayController::OnDraw(number, isHit);
  LatestDrawNumber = number;
}

void AmbrelKenoCardDisplayController::OnStartGame() {
  KenoCardDisplayController::OnStartGame();
  for (AmbrelKenoBoardValue* cell : BoardValues()) cell->DisableScarab();
}

AmbrelKenoBoardValue* AmbrelKenoCardDisplayController::ScarabCell() const {
  for (AmbrelKenoBoardValue* cell : BoardValues())
    if (cell->Number == LatestDrawNumber) return cell;
  return nullptr;
}

bool AmbrelKenoCardDisplayController::ShouldTriggerBonusRound() const {
  const AmbrelKenoBoardValue* cell = ScarabCell();
  return cell && cell->IsPicked && cell->IsDrawn;
}

void AmbrelKenoCardDisplayController::ShowScarab(bool silent) {
  if (AmbrelKenoBoardValue* cell = ScarabCell()) cell->AddScarab(silent);
}

void AmbrelKenoCardDisplayController::CacheStandardBoardState() {
  cachedHits = 0;
  for (const AmbrelKenoBoardValue* cell : BoardValues()) {
    // The isHit field takes the drawn flag whether or not the cell is picked, and it is the field
    // LoadState restores drawn from.
    StandardBoardState.push_back({cell->Number, cell->IsPicked, cell->IsDrawn, cell->IsDrawn, cell->IsScarab});
    if (cell->IsDrawn && cell->IsPicked) ++cachedHits;
  }
}

void AmbrelKenoCardDisplayController::SetBonusStateOnBoardValues(bool enabled) {
  for (AmbrelKenoBoardValue* cell : BoardValues()) cell->SetBonusRoundEnabled(enabled);
}

void AmbrelKenoCardDisplayController::SetBoardValuesBonusStyle() {
  for (AmbrelKenoBoardValue* cell : BoardValues()) cell->SetBonusStyles();
}

void AmbrelKenoCardDisplayController::LoadCachedStandardBoardState() {
  // The bonus state goes off first, because LoadState restyles each cell and would otherwise pick
  // from the bonus looks.
  SetBonusStateOnBoardValues(false);
  const std::vector<AmbrelKenoBoardValue*> cells = BoardValues();
  // Cells and saved states are matched by position, not by number, so the board's order must not
  // change during the bonus; the shorter list ends the loop.
  for (std::size_t i = 0; i < cells.size() && i < StandardBoardState.size(); ++i) cells[i]->LoadState(StandardBoardState[i]);
  StandardBoardState.clear();
  if (AmbrelPaytableBoard* paytable = AmbrelPaytableBoard::Instance(); paytable && paytable->hitLabel)
    paytable->hitLabel->text = std::to_string(cachedHits);
  cachedHits = 0;
}
