#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "poker/core/eval_type.h"

namespace engine {
class Text;
}
class SeePaysTable;

// Keeps the game screen's pay grid on the main hand's bet, flashes the round's win and plays
// the bet-max sweep across the columns. The enabled one is _instance(). Main thread only.
class GameSeePaysController : public engine::Component {
public:
  // Scene data, not owned; the hand labels are optional.
  SeePaysTable* seePaysTable = nullptr;
  engine::Text* dealHandLabel = nullptr;
  engine::Text* drawHandLabel = nullptr;
  std::int32_t _bet = 1;

  static GameSeePaysController* _instance() { return instance_; }
  static void ResetInstance() { instance_ = nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnBetChanged();
  // Called when the round's roll-up completes, with the main hand's category and bet.
  void SetWin(EvalType eval, std::int32_t bet);
  // Sweeps the highlight through bets 1 to 5, 0.06 seconds a step, with a bet sound each.
  void BetMax();

private:
  engine::Routine ScrollBets();
  static inline GameSeePaysController* instance_ = nullptr;
  engine::Subscription betChanged_;
};
