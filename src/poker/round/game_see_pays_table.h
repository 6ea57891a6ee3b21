#pragma once

#include "poker/round/see_pays_table.h"

// The game screen's pay grid: pays follow the round's states and the progressive events, and
// the top-award row can show the progressive jackpot. Game families derive their grids from it.
class GameSeePaysTable : public SeePaysTable {
public:
  using SeePaysTable::FlashWin;

  // Progressives are on and no contest runs.
  bool _progressiveEnabled = false;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnActivePotUpdated();
  virtual void OnProgressiveEnabled(bool enabled);
  void StateBegins(State* state) override;
  // Only the highlight moves; pays refresh at the next Idle or Deal start or progressive event.
  void OnBetChanged() override;
  std::string GetLabelText(EvalType eval, bool isBetMax) override;
  std::string GetPayTextFor(int col, const PaytableItem& item, bool isBetMax) override;

private:
  static bool ProgressiveAllowed();
  engine::Subscription activePot_;
  engine::Subscription progressiveEnabled_;
};
