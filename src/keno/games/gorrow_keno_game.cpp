/*
 * Places the eggs for a game, counts those that balls land on and turns the count into the
 * multiplier. OnDraw raises the running count ball by ball, while DecidedWinnings counts over the
 * whole draw bag and so does not depend on how many balls have dropped. Positions and count are
 * static, so both clearing and destroying a game reset them.
 */
#include "keno/games/gorrow_keno_game.h"

#include <algorithm>

#include "engine/random.h"
#include "keno/engine/keno_board_value.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/games/gorrow_keno_paytable_board.h"
#include "shell/log_manager.h"

namespace {

// Gives false when there is no display or cell to ask, so an egg may then take the position.
bool IsCellPicked(int position) {
  const KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  if (!display || position < 0 || position >= static_cast<int>(display->boardValues.size())) return false;
  const KenoBoardValue* cell = display->boardValues[static_cast<std::size_t>(position)];
  return cell && cell->IsPicked;
}

}  // namespace

int GorrowKenoPaytableBoard::GetMultiplier(int eggsHit) {
  switch (eggsHit) {
    case 0:
    case 1:
      return 1;
    case 2:
      return 4;
    case 3:
      return 8;
    default:
      LogManager::LogError(std::to_string(eggsHit) +
                           " eggs is not accounted for in the switch statement, returning a multiplier of 1.");
      return 1;
  }
}

std::vector<int> GorrowKenoGame::DrawEggPositions(int amountOfEggs) {
  std::vector<int> positions;
  for (int i = 0; i < amountOfEggs; ++i) positions.push_back(DrawEggPosition(positions));
  return positions;
}

// Redraws until a position is neither taken nor picked. At least one such position must exist, or
// the loop does not end.
int GorrowKenoGame::DrawEggPosition(const std::vector<int>& drawnSoFar) {
  while (true) {
    const int candidate = engine::Random::Range(0, kBoardSize);
    const bool taken = std::find(drawnSoFar.begin(), drawnSoFar.end(), candidate) != drawnSoFar.end();
    if (!taken && !IsCellPicked(candidate)) return candidate;
  }
}

void GorrowKenoGame::StartDraw() {
  // The positions are stored before the base start, so whatever that call reaches already sees
  // this game's eggs.
  const std::vector<int> positions = DrawEggPositions(AmountOfEggs);
  std::copy(positions.begin(), positions.end(), EggPositions.begin());
  KenoGame::StartDraw();
  OnGameStart.Raise();
}

void GorrowKenoGame::OnDraw(int drawnNumber) {
  KenoGame::OnDraw(drawnNumber);
  // Three hits in turn pass 1, 2 and 3 to OnEggHit, for multipliers of 1, 4 and 8.
  for (const int position : EggPositions)
    if (position >= 0 && position + 1 == drawnNumber) OnEggHit(amountOfEggsHit_ + 1);
}

// With eggs at positions 4, 17 and 60, numbers that hold 5 and 18 but not 61 give 2, for a
// multiplier of 4.
int GorrowKenoGame::EggsHatchedBy(std::span<const int> numbers) {
  return static_cast<int>(std::count_if(EggPositions.begin(), EggPositions.end(), [numbers](int position) {
    return position >= 0 && std::find(numbers.begin(), numbers.end(), position + 1) != numbers.end();
  }));
}

int GorrowKenoGame::DecidedWinnings(const KenoCard& card) const {
  return card.WinningsFor(DecidedHits(card), GorrowKenoPaytableBoard::GetMultiplier(EggsHatchedBy(CurrentDrawBag)));
}

void GorrowKenoGame::OnEggHit(int amountOfEggs) {
  // The multiplier goes first, so code reached from SetMultiplier still reads the old count from
  // AmountOfEggsHit.
  SetMultiplier(GorrowKenoPaytableBoard::GetMultiplier(amountOfEggs));
  amountOfEggsHit_ = amountOfEggs;
}

void GorrowKenoGame::ClearLastGame() {
  KenoGame::ClearLastGame();
  ResetEggPositionValues();
}

void GorrowKenoGame::OnDestroy() {
  KenoGame::OnDestroy();
  ResetEggPositionValues();
}

void GorrowKenoGame::ResetEggPositionValues() {
  EggPositions.fill(-1);
  amountOfEggsHit_ = 0;
}
