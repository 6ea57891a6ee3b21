/*
 * Gives each board its own eggs and turns the eggs hit into that board's win multiplier. Start
 * sizes the per-board arrays, StartDraw places the eggs, and OnDraw counts each ball against every
 * board. The cards read the resulting multiplier when asked for their winnings. Egg positions are
 * 0-based while board numbers start at 1, so comparisons add one.
 */
#include "keno/games/four_card_gorrow_game.h"

#include <algorithm>

#include "engine/random.h"
#include "keno/engine/keno_win_helper.h"
#include "keno/games/four_card_gorrow_keno_paytable_board.h"

namespace {

// A number missing from a card's board counts as not picked there.
bool IsPickedOnAnyCard(int number) {
  const KenoGame* game = KenoGame::Instance();
  if (!game) return false;
  return std::any_of(game->Cards.begin(), game->Cards.end(), [number](const auto& card) {
    const KenoCard::KenoCardValue* value = card->GetBoardValue(number);
    return value && value->IsPicked;
  });
}

}  // namespace

void FourCardGorrowGame::Start() {
  // Done before the base start, so that code run from there finds the arrays already sized.
  InitialiseEggPositionsArray();
  EightCardKenoGame::Start();
}

void FourCardGorrowGame::InitialiseEggPositionsArray() {
  // The multiplier array has a fixed four entries, and OnEggHit checks its index only against the
  // hit counts; this clamp keeps both in range.
  const auto boards = static_cast<std::size_t>(std::clamp(numBoards, 0, MaxBoards));
  EggPositions.assign(boards, {-1, -1, -1, -1});
  AmountOfEggsHit.assign(boards, 0);
}

void FourCardGorrowGame::StartDraw() {
  EightCardKenoGame::StartDraw();
  ResetMultipliers();
  SetEggPositionValues();
  // Raised last, so listeners find multipliers of 1 and the new egg positions.
  OnGameStart.Raise();
}

void FourCardGorrowGame::SetEggPositionValues() {
  for (auto& board : EggPositions) board = DrawEggPositions(AmountOfEggsPerBoard);
}

std::array<int, FourCardGorrowGame::AmountOfEggsPerBoard> FourCardGorrowGame::DrawEggPositions(int amountOfEggs) {
  // Slots not drawn stay at -1: a request for two eggs could give {16, 4, -1, -1}, which are
  // numbers 17 and 5.
  std::array<int, AmountOfEggsPerBoard> positions{-1, -1, -1, -1};
  std::vector<int> drawn;
  for (int i = 0; i < amountOfEggs && i < AmountOfEggsPerBoard; ++i) {
    drawn.push_back(DrawEggPosition(drawn));
    positions[static_cast<std::size_t>(i)] = drawn.back();
  }
  return positions;
}

// Draws again until a position fits, so at least one must be neither taken nor picked on any card;
// otherwise the loop does not end.
int FourCardGorrowGame::DrawEggPosition(const std::vector<int>& drawnSoFar) {
  while (true) {
    const int candidate = engine::Random::Range(0, kBoardSize);
    const bool taken = std::find(drawnSoFar.begin(), drawnSoFar.end(), candidate) != drawnSoFar.end();
    // Every card's picks, whatever the main board shows: an egg is never on a pick.
    if (!taken && !IsPickedOnAnyCard(candidate + 1)) return candidate;
  }
}

bool FourCardGorrowGame::IsNumberOnAnEgg(int boardIndex, int boardNumber) {
  if (boardIndex < 0 || boardIndex >= static_cast<int>(EggPositions.size())) return false;
  const auto& eggs = EggPositions[static_cast<std::size_t>(boardIndex)];
  // Without the check for p >= 0, an empty slot's -1 would match board number 0.
  return std::any_of(eggs.begin(), eggs.end(), [boardNumber](int p) { return p >= 0 && p + 1 == boardNumber; });
}

void FourCardGorrowGame::OnDraw(int drawnNumber) {
  EightCardKenoGame::OnDraw(drawnNumber);
  // Boards are counted independently, so one ball can hit eggs on several of them.
  for (int b = 0; b < static_cast<int>(EggPositions.size()); ++b)
    if (IsNumberOnAnEgg(b, drawnNumber)) OnEggHit(b, AmountOfEggsHit[static_cast<std::size_t>(b)] + 1);
  PostOnDraw.Raise(drawnNumber);
}

// Counts eggs over the whole draw bag instead of using the running hit count, so the result does
// not depend on how many balls have been shown.
int FourCardGorrowGame::DecidedWinnings(const KenoCard& card) const {
  int eggs = 0;
  for (const int number : CurrentDrawBag)
    if (IsNumberOnAnEgg(card.Index, number)) ++eggs;
  return card.WinningsFor(DecidedHits(card), eggs > 0 ? FourCardGorrowKenoPaytableBoard::GetMultiplier(eggs) : 1);
}

// Takes the new total, not an increment, and replaces the multiplier, so repeated hits do not
// compound.
void FourCardGorrowGame::OnEggHit(int boardIndex, int amountOfEggs) {
  if (boardIndex < 0 || boardIndex >= static_cast<int>(AmountOfEggsHit.size())) return;
  GorrowMultipliers[static_cast<std::size_t>(boardIndex)] = FourCardGorrowKenoPaytableBoard::GetMultiplier(amountOfEggs);
  AmountOfEggsHit[static_cast<std::size_t>(boardIndex)] = amountOfEggs;
}

int FourCardGorrowGame::MultiplierOf(int boardIndex) {
  return boardIndex >= 0 && boardIndex < MaxBoards ? GorrowMultipliers[static_cast<std::size_t>(boardIndex)] : 1;
}

void FourCardGorrowGame::ClearLastGame() {
  EightCardKenoGame::ClearLastGame();
  Reset();
}

void FourCardGorrowGame::OnDestroy() {
  EightCardKenoGame::OnDestroy();
  EggPositions.clear();
  AmountOfEggsHit.clear();
  ResetMultipliers();
}

// Keeps the arrays at their size for the next game, whereas OnDestroy empties them.
void FourCardGorrowGame::Reset() {
  ResetMultipliers();
  ResetAmountOfEggs();
  ResetEggPositionValues();
}

void FourCardGorrowGame::ResetMultipliers() { GorrowMultipliers.fill(1); }

void FourCardGorrowGame::ResetAmountOfEggs() { std::fill(AmountOfEggsHit.begin(), AmountOfEggsHit.end(), 0); }

void FourCardGorrowGame::ResetEggPositionValues() {
  for (auto& board : EggPositions) board.fill(-1);
}

int FourCardGorrowCard::Winnings() const {
  // Reads the multiplier at the time of the call, so the result can change during a draw as eggs
  // are hit.
  return KenoWinHelper::CalculateWinnings(*this, Bet, FourCardGorrowGame::MultiplierOf(Index));
}

std::shared_ptr<KenoCard> FourCardGorrowCardController::NewCard(int index,
                                                                const KenoSaveHandler::KenoCardSaveData* saved) const {
  return std::make_shared<FourCardGorrowCard>(index, saved, KenoGame::kBoardSize);
}
