#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "poker/core/card.h"
#include "poker/core/eval_type.h"

class PaylineRenderer;
struct PaylineConfig;

// A reel hand's visible cards: row r, column c is what reel c shows on row r; null while no
// card stands there. The cells share the hand's card objects.
using SpinGrid = std::array<std::array<CardPtr, 5>, 3>;

// What one winning line pays.
struct PaylineWinInfo {
  int paylineIndex = 0;
  // Credits.
  int wins = 0;
  EvalType eval = EvalType::None;
  // Which columns' cards make the category.
  std::array<bool, 5> relevantSymbolsForWin{};
  int Multiplier = 1;
};

// Evaluates and pays the lines played of a reel hand against the active paytable. The lines are
// those of the PaylineRenderer on the same object. Main thread only.
class PaylineEvaluator : public engine::Component {
public:
  // The indices of the lines that won, in line order.
  std::vector<int> winningPaylines;
  int currentEvalPaylineIndex = 0;
  // One entry per configured line.
  std::vector<int> paylineWinnings;

  // Creation step: finds the renderer.
  void Awake() override;
  // Lines 0 up to the lines played; line i takes multipliers[i] when given, else 1. Every cell
  // a played line uses must hold a card.
  void EvaluatePaylines(const SpinGrid& grid, const std::vector<int>& multipliers);
  void ClearWinInfos() { winInfos_.clear(); }

  const std::vector<PaylineWinInfo>& WinInfos() const { return winInfos_; }
  int TotalWinnings() const { return totalWinnings_; }

private:
  void EvaluateLine(const PaylineConfig& line, const SpinGrid& grid, int multiplier);

  PaylineRenderer* _renderer = nullptr;
  std::vector<PaylineWinInfo> winInfos_;
  int totalWinnings_ = 0;
};
