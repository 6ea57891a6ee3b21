/*
 * Keeps a grid of reel cards beside the base hand's single row and turns both into spins and
 * payline wins. A deal gives a column one card; a draw gives it one per row, and the card in row
 * DealIndex is also the base card. A draw can be dealt in the background, priced, and shown later
 * by RevealCard, with each column's filler stored in between. Pricing sums the winning lines and
 * remembers the best one for FinalCards.
 */
#include "poker/games/reels/spin_hand.h"

#include <algorithm>
#include <limits>

#include "engine/checked_math.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/payline_renderer.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/round/deal.h"
#include "poker/round/draw.h"
#include "poker/round/state_manager.h"
#include "poker/round/tutorial.h"

namespace {

// Also false when there is no state machine, so the dealing methods that ask for the deal state
// then take their draw path.
template <typename T>
bool ActiveStateIs() {
  const StateManager* machine = StateManager::_instance();
  return machine && dynamic_cast<T*>(machine->ActiveState());
}

}  // namespace

void SpinHand::Awake() {
  Hands::Hand::Awake();
  // Either may be null: without an evaluator a draw pays 0, and without a renderer LineCards
  // returns an empty list.
  _evaluator = Object().GetComponentInChildren<PaylineEvaluator>(true);
  _payline = Object().GetComponentInChildren<PaylineRenderer>(true);
  for (auto& row : _spinCards) row.fill(nullptr);
}

SpinHandInterface* SpinHand::View() const { return dynamic_cast<SpinHandInterface*>(Interface); }

void SpinHand::Initialise(std::int32_t index) {
  Hands::Hand::Initialise(index);
  const BetManager* bets = BetManager::_instance();
  // With 2 active hands, index 1 is enabled and index 2 is not; without a bet manager no hand is.
  SetEnabled(bets && index < bets->GetActiveHands());
  if (Interface) Interface->HideEvaluation();
}

void SpinHand::SetEnabled(bool enable) {
  if (Interface) Interface->SetHandEnabled(enable);
}

std::vector<CardPtr> SpinHand::Filler() const {
  // View-only copies of the cards not in play: they never enter a pack.
  if (!Pack) return {};
  ::Pack copy = Pack->Clone();
  // Only the copy is shuffled, so the order of the cards still to be dealt does not change.
  copy.Shuffle();
  return {copy.Cards().begin(), copy.Cards().end()};
}

void SpinHand::StartDealSpin(int index, CardPtr card) {
  if (SpinHandInterface* view = View()) view->DealSpin(index, std::move(card), Filler());
}

void SpinHand::StartDrawSpin(int index, const std::vector<CardPtr>& cards) { SpinColumn(index, cards, Filler()); }

void SpinHand::SpinColumn(int index, const std::vector<CardPtr>& cards, std::vector<CardPtr> filler) {
  if (SpinHandInterface* view = View()) view->DrawSpin(index, cards, std::move(filler));
}

std::vector<CardPtr> SpinHand::Column(int index) const {
  std::vector<CardPtr> cells;
  for (const auto& row : _spinCards) cells.push_back(row[static_cast<std::size_t>(index)]);
  return cells;
}

CardPtr SpinHand::DealCardInBackground(int index) {
  if (ActiveStateIs<States::Deal>()) return Hands::Hand::DealCardInBackground(index);
  if (!ValidColumn(index)) return nullptr;
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  const std::size_t column = static_cast<std::size_t>(index);
  for (auto& row : _spinCards) row[column] = Pack->Deal();
  // The grid cell and the base card are the same card. ReturnAllCardsToPack relies on this when it
  // skips row DealIndex.
  Cards[column] = _spinCards[static_cast<std::size_t>(DealIndex)][column];
  // Taken as the column is dealt, where a shown draw takes it, so later shuffles draw the same
  // random numbers.
  pendingFiller_[column] = Filler();
  return Cards[column];
}

CardPtr SpinHand::DealSpecificCardInBackground(int index, const Card& card) {
  if (ActiveStateIs<States::Deal>()) return Hands::Hand::DealSpecificCardInBackground(index, card);
  if (!ValidColumn(index)) return nullptr;
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  const std::size_t column = static_cast<std::size_t>(index);
  CardPtr found = Pack->FindMatchingCard(card);
  for (auto& row : _spinCards) row[column] = found;
  Cards[column] = found;
  pendingFiller_[column] = Filler();
  return found;
}

void SpinHand::RevealCard(int index, bool /*playAudio*/) {
  if (!ValidColumn(index)) return;
  // Stored filler serves one reveal. A column with none stored, or one revealed again, gets filler
  // made from the pack as it stands now.
  std::vector<CardPtr> filler = std::move(pendingFiller_[static_cast<std::size_t>(index)]);
  pendingFiller_[static_cast<std::size_t>(index)].clear();
  if (filler.empty()) filler = Filler();
  SpinColumn(index, Column(index), std::move(filler));
}

// Goes straight to the draw pricing, so unlike OnEvaluate it does not depend on the active state.
void SpinHand::PriceQuietly() { OnEvaluateDraw(Eval); }

void SpinHand::Reset() {
  Hands::Hand::Reset();
  finalEval_ = EvalType::None;
  finalCards_.clear();
  // Filler from a background draw that was not revealed must not appear in a later spin.
  for (auto& filler : pendingFiller_) filler.clear();
}

CardPtr SpinHand::DealCard(int index, bool /*playAudio*/) {
  if (index < 0 || index >= static_cast<int>(Cards.size())) return nullptr;
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  const std::size_t column = static_cast<std::size_t>(index);
  // The deal fills only the base card; the grid is left alone until a hold or a draw writes it.
  if (ActiveStateIs<States::Deal>()) {
    CardPtr card = Pack->Deal();
    Cards[column] = card;
    StartDealSpin(index, card);
    return card;
  }
  std::vector<CardPtr> drawn;
  for (int row = 0; row < kRows; ++row) {
    drawn.push_back(Pack->Deal());
    _spinCards[static_cast<std::size_t>(row)][column] = drawn.back();
  }
  Cards[column] = drawn[static_cast<std::size_t>(DealIndex)];
  StartDrawSpin(index, drawn);
  // Null here does not mean failure: the column is in _spinCards and its base card in Cards.
  return nullptr;
}

CardPtr SpinHand::DealSpecificCard(int index, const Card& card, bool /*playAudio*/) {
  if (index < 0 || index >= static_cast<int>(Cards.size())) return nullptr;
  ReturnCardToPack(index);
  if (!Pack) SetNewPack();
  CardPtr found = Pack->FindMatchingCard(card);
  const std::size_t column = static_cast<std::size_t>(index);
  Cards[column] = found;
  // The tutorial's deal counts as a deal whatever the active state, so it spins in one card
  // instead of a full column.
  if (ActiveStateIs<States::Deal>() || Tutorial::TutorialDealStateActive) {
    StartDealSpin(index, found);
    return found;
  }
  for (auto& row : _spinCards) row[column] = found;
  StartDrawSpin(index, {found, found, found});
  return found;
}

// Takes ready cards and leaves the pack alone. A column shorter than kRows is refused before
// anything changes; extra entries reach the view but are not stored.
CardPtr SpinHand::DealSpecificCard(int index, const std::vector<CardPtr>& column, bool /*playAudio*/) {
  if (index < 0 || index >= static_cast<int>(Cards.size()) || column.size() < kRows) return nullptr;
  const std::size_t c = static_cast<std::size_t>(index);
  for (std::size_t row = 0; row < kRows; ++row) _spinCards[row][c] = column[row];
  Cards[c] = column[static_cast<std::size_t>(DealIndex)];
  StartDrawSpin(index, column);
  return Cards[c];
}

void SpinHand::ReturnAllCardsToPack() {
  for (std::size_t row = 0; row < _spinCards.size(); ++row)
    for (CardPtr& cell : _spinCards[row]) {
      CardPtr card = std::move(cell);
      cell = nullptr;
      // Row DealIndex is left to the base call, since its card is also in Cards. A held card fills
      // its whole column, so adding it here would put it in the pack once per row. For an unheld
      // column A, B, C with DealIndex 1, A and C are added here and B is not. Every cell ends
      // empty either way.
      if (card && static_cast<int>(row) != DealIndex && !card->Held && Pack) Pack->Add(std::move(card));
    }
  Hands::Hand::ReturnAllCardsToPack();
}

void SpinHand::HoldCard(int index, bool held) {
  Hands::Hand::HoldCard(index, held);
  if (index < 0 || index >= static_cast<int>(Cards.size())) return;
  const std::size_t column = static_cast<std::size_t>(index);
  // Releasing a hold empties the column; it does not bring back the cards that were there before.
  for (auto& row : _spinCards) row[column] = held ? Cards[column] : nullptr;
}

void SpinHand::OnEvaluate(EvalType eval) {
  if (ActiveStateIs<States::Deal>()) {
    const LineBetManager* bets = LineBetManager::_instance();
    // The deal is priced as one hand at the base bet per line, or at Bet() without a line manager.
    // Clearing finalCards_ afterwards makes FinalCards return the dealt cards.
    Hands::Hand::OnEvaluate(eval, bets ? bets->BaseBetPerLine() : Bet());
    finalEval_ = eval;
    finalCards_.clear();
  } else if (ActiveStateIs<States::Draw>()) {
    OnEvaluateDraw(eval);
  }
}

std::int32_t SpinHand::WinFor(EvalType eval, std::int32_t bet) const {
  if (eval == EvalType::None) return 0;
  const Paytable* paytable = PaytableController::Active();
  const LineBetManager* bets = LineBetManager::_instance();
  if (!paytable) return 0;
  const bool maxPerLine = bets && bets->IsBettingMaxPerLine();
  const std::int64_t pay = maxPerLine ? paytable->CalculateWin(eval, true) : paytable->CalculateWin(eval, bet);
  // The product is formed in 64 bits and then clamped: a pay of 2,000,000,000 with multiplier 2
  // becomes 2,147,483,647 instead of wrapping.
  return engine::SaturatingInt32(engine::SaturatingMultiply(pay, GetMultiplier(maxPerLine)));
}

// The passed value is ignored, because the paylines alone decide the win.
void SpinHand::OnEvaluateDraw(EvalType /*eval*/) {
  // Held cards are written to every row again before the lines are read, so a held column counts
  // in full whatever its cells contained.
  for (std::size_t c = 0; c < Cards.size() && c < 5; ++c)
    if (Cards[c] && Cards[c]->Held)
      for (auto& row : _spinCards) row[c] = Cards[c];
  if (!_evaluator) {
    SetWin(0);
    return;
  }
  _evaluator->EvaluatePaylines(_spinCards, GetMultipliers());
  std::int64_t total = 0;
  // Lines winning 5, 0 and 20 give 25; a sum too large for the win is clamped, not wrapped.
  for (const PaylineWinInfo& win : _evaluator->WinInfos()) total = engine::SaturatingAdd(total, win.wins);
  SetWin(engine::SaturatingInt32(total));
  SetFinalFromLines();
}

void SpinHand::SetFinalFromLines() {
  const auto& wins = _evaluator->WinInfos();
  // The first of equal wins is kept: with 5, 20, 20 the second entry is chosen. With no entries
  // the final hand stays None with no cards.
  const auto best = std::max_element(wins.begin(), wins.end(),
                                     [](const PaylineWinInfo& a, const PaylineWinInfo& b) { return a.wins < b.wins; });
  finalCards_.clear();
  finalEval_ = EvalType::None;
  if (best == wins.end()) return;
  finalEval_ = best->eval;
  finalCards_ = LineCards(best->paylineIndex);
}

std::vector<CardPtr> SpinHand::LineCards(int paylineIndex) const {
  if (!_payline || paylineIndex < 0 || paylineIndex >= static_cast<int>(_payline->paylines.size())) return {};
  const PaylineConfig& line = _payline->paylines[static_cast<std::size_t>(paylineIndex)];
  std::vector<CardPtr> cards;
  for (std::size_t c = 0; c < 5; ++c) {
    const int row = line.evalIndices[c];
    // The line names one row per column: indices starting 0, 1 take row 0 of column 0, then row 1
    // of column 1. A row outside the grid adds null, so the list still has five entries and
    // positions match columns.
    cards.push_back(row >= 0 && row < kRows ? _spinCards[static_cast<std::size_t>(row)][c] : nullptr);
  }
  return cards;
}

// Falls back to the base cards after a deal, and after a draw in which no line was listed.
std::vector<CardPtr> SpinHand::FinalCards() const { return finalCards_.empty() ? Cards : finalCards_; }

// The top award arrives during the deal, where OnEvaluate would price a single hand; calling the
// draw pricing directly pays the lines instead.
void SpinHand::OnEvaluateDealtTopAward() {
  Eval = GetEval();
  OnEvaluateDraw(Eval);
}

void SpinHand::CheckCardSprites() {
  SpinHandInterface* view = View();
  if (!view) return;
  for (std::size_t row = 0; row < _spinCards.size(); ++row)
    for (std::size_t c = 0; c < _spinCards[row].size(); ++c)
      if (_spinCards[row][c]) view->SetReelCard(static_cast<int>(row), static_cast<int>(c), _spinCards[row][c]);
}

const std::vector<PaylineWinInfo>& SpinHand::GetWinInfos() const {
  // A static empty list gives the returned reference something lasting to point to when there is
  // no evaluator.
  static const std::vector<PaylineWinInfo> kNone;
  return _evaluator ? _evaluator->WinInfos() : kNone;
}

void SpinHand::ClearWinInfos() {
  if (_evaluator) _evaluator->ClearWinInfos();
}

void SpinHand::ShowWinLine(const PaylineWinInfo& win) {
  if (_payline) _payline->ShowPaylineForWin(win);
}

bool SpinHand::HasMultiplierWin() const {
  const auto& wins = GetWinInfos();
  // Both tests are needed: a line with multiplier 3 that wins 0 does not count.
  return std::any_of(wins.begin(), wins.end(), [](const PaylineWinInfo& w) { return w.wins > 0 && w.Multiplier > 1; });
}

void SpinHand::StopSpinning() {
  if (SpinHandInterface* view = View()) view->StopSpinningInstantly();
}
