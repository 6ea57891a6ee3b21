#pragma once

#include <array>
#include <vector>

#include "poker/games/reels/payline_evaluator.h"
#include "poker/round/hand.h"

class PaylineRenderer;
class SpinHandInterface;

// A reel hand: its own five cards lie on the middle row of a three-by-five grid, the draw spins
// every column that is not held to three cards from the hand's pack, and the hand is paid per
// pay line across the grid. A held column's three cells hold the one held card; the outer rows'
// cards go back to the pack when the hand is reset.
class SpinHand : public Hands::Hand {
public:
  static constexpr int kRows = 3;

  // The row that carries the hand's own Cards.
  int DealIndex = 1;

  // Creation step: the base, then the evaluator and renderer among the children.
  void Awake() override;
  void Initialise(std::int32_t index) override;
  void SetEnabled(bool enable) override;
  // The deal: the pack's next card, spun onto the middle row. The draw: three cards, one per row.
  CardPtr DealCard(int index, bool playAudio) override;
  CardPtr DealSpecificCard(int index, const Card& card, bool playAudio) override;
  // Fixed cards for every row of a column, not taken from the pack.
  CardPtr DealSpecificCard(int index, const std::vector<CardPtr>& column, bool playAudio);
  void ReturnAllCardsToPack() override;
  void HoldCard(int index, bool held) override;
  // The reels manage their own backs.
  void ResetUnheldCards() override {}
  void OnEvaluate(EvalType eval) override;
  using Hands::Hand::OnEvaluate;
  void CheckCardSprites() override;
  void Reset() override;
  // Eval keeps the dealt middle row; after the draw the round ends on the line that paid the
  // most (on the losing middle row when no line paid).
  EvalType FinalEval() const override { return finalEval_; }
  std::vector<CardPtr> FinalCards() const override;

  // A draw decided before it shows: each column's three cards are dealt out of sight, the lines
  // priced, and the column spun to them when it is revealed.
  CardPtr DealCardInBackground(int index) override;
  CardPtr DealSpecificCardInBackground(int index, const Card& card) override;
  void RevealCard(int index, bool playAudio) override;
  void PriceQuietly() override;

  virtual void StartDealSpin(int index, CardPtr card);
  virtual void StartDrawSpin(int index, const std::vector<CardPtr>& cards);
  virtual void OnEvaluateDealtTopAward();
  // One multiplier per pay line; empty: every line counts once.
  virtual std::vector<int> GetMultipliers() const { return {}; }

  // Pays the grid's played lines: Win is their sum, Eval keeps the dealt category.
  void OnEvaluateDraw(EvalType eval);
  const std::vector<PaylineWinInfo>& GetWinInfos() const;
  void ClearWinInfos();
  void ShowWinLine(const PaylineWinInfo& win);
  bool HasMultiplierWin() const;
  void StopSpinning();

  const SpinGrid& SpinCards() const { return _spinCards; }
  PaylineRenderer* GetPaylineRenderer() const { return _payline; }
  PaylineEvaluator* Evaluator() const { return _evaluator; }
  SpinHandInterface* View() const;


protected:
  // The dealt hand is priced as one line at the base bet per line.
  std::int32_t WinFor(EvalType eval, std::int32_t bet) const override;

private:
  std::vector<CardPtr> Filler() const;
  bool ValidColumn(int index) const { return index >= 0 && index < static_cast<int>(Cards.size()) && index < 5; }
  void SpinColumn(int index, const std::vector<CardPtr>& cards, std::vector<CardPtr> filler);
  std::vector<CardPtr> Column(int index) const;
  std::vector<CardPtr> LineCards(int paylineIndex) const;
  void SetFinalFromLines();

  PaylineEvaluator* _evaluator = nullptr;
  PaylineRenderer* _payline = nullptr;
  SpinGrid _spinCards{};
  EvalType finalEval_ = EvalType::None;
  // The best line's cards; empty: the hand's own cards.
  std::vector<CardPtr> finalCards_;
  // The fillers of columns dealt out of sight, taken as each column was dealt.
  std::array<std::vector<CardPtr>, 5> pendingFiller_{};
};
