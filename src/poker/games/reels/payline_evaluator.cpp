/*
 * Turns a spin's grid of cards into a list of winning lines and their total. EvaluatePaylines
 * wipes the previous results, then hands the played lines in order to EvaluateLine, which gathers
 * five cards, asks the poker evaluator for a category and appends the win. The renderer on the
 * same object supplies the lines, so without one the results are simply empty.
 */
#include "poker/games/reels/payline_evaluator.h"

#include "engine/checked_math.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/core/poker_evaluator.h"
#include "poker/games/reels/hand_analyzer.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/games/reels/payline_config.h"
#include "poker/games/reels/payline_renderer.h"

void PaylineEvaluator::Awake() { _renderer = GetComponent<PaylineRenderer>(); }

void PaylineEvaluator::EvaluatePaylines(const SpinGrid& grid, const std::vector<int>& multipliers) {
  const std::vector<PaylineConfig> noLines;
  const std::vector<PaylineConfig>& lines = _renderer ? _renderer->paylines : noLines;
  currentEvalPaylineIndex = 0;
  winningPaylines.clear();
  winInfos_.clear();
  totalWinnings_ = 0;
  paylineWinnings.assign(lines.size(), 0);
  const LineBetManager* bets = LineBetManager::_instance();
  const int played = bets ? bets->LinesBet() : 0;
  for (int i = 0; i < played && i < static_cast<int>(lines.size()); ++i) {
    const int m = i < static_cast<int>(multipliers.size()) ? multipliers[static_cast<std::size_t>(i)] : 1;
    EvaluateLine(lines[static_cast<std::size_t>(i)], grid, m);
  }
}

void PaylineEvaluator::EvaluateLine(const PaylineConfig& line, const SpinGrid& grid, int multiplier) {
  const Paytable* paytable = PaytableController::Active();
  const LineBetManager* bets = LineBetManager::_instance();
  // Advances before the early returns, so the index keeps step with the line's place in the
  // renderer's list even when a line yields nothing.
  const int index = currentEvalPaylineIndex++;
  if (!paytable || !bets) return;
  HandAnalyzer::Cards cards{};
  std::array<int, 5> codes{};
  HandAnalyzer::Flags wilds{};
  for (std::size_t c = 0; c < 5; ++c) {
    const int row = line.evalIndices[c];
    const Card* card = row >= 0 && row < 3 ? grid[static_cast<std::size_t>(row)][c].get() : nullptr;
    cards[c] = card;
    codes[c] = card ? card->Eval : Card::NO_CARD;
    wilds[c] = card && paytable->CardIsWild(*card);
  }
  const EvalType eval = PokerEvaluator::Evaluate(codes, *paytable);
  if (eval == EvalType::None) return;
  winningPaylines.push_back(index);
  // The line's multiplier counts only at the maximum bet per line.
  const int win = bets->IsBettingMaxPerLine()
                      ? engine::SaturatingInt32(engine::SaturatingMultiply(paytable->CalculateWin(eval, true), multiplier))
                      : paytable->CalculateWin(eval, bets->BaseBetPerLine());
  // The slot exists because EvaluatePaylines sized the list to the configured lines before the
  // loop; each starts at 0 and is visited once per evaluation.
  paylineWinnings[static_cast<std::size_t>(index)] += win;
  totalWinnings_ = engine::SaturatingInt32(engine::SaturatingAdd(totalWinnings_, win));
  winInfos_.push_back({index, win, eval, HandAnalyzer::GetCardResultMask(cards, wilds, eval), multiplier});
}
