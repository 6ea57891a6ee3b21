#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/subtree_ref.h"
#include "engine/text.h"
#include "poker/core/eval_type.h"

class State;

// One row of a pay-category column: a category and its pay at the current bet. The top-award
// row can show the progressive jackpot at maximum bet. Rows are copies of a template, so their
// labels are references that follow the copy. Game families derive their own rows.
class SideCat : public engine::Component {
public:
  // The row is the top-award row and may show the jackpot.
  bool showProgressive = false;
  // Progressives are on and no contest runs; kept up to date for a progressive row.
  bool progressiveEnabled = false;
  bool isLeftColumn = false;

  SideCat() = default;
  // Copies the scene data; a copy listens to nothing until it is initialised.
  SideCat(const SideCat& other);

  EvalType Eval() const { return eval_; }
  void SetEval(EvalType eval) { eval_ = eval; }
  engine::Text* EvalLabel() const { return evalLabel_.Get(*this); }
  void SetEvalLabel(engine::Text* text) { evalLabel_.Set(*this, text); }
  engine::Text* WinLabel() const { return winLabel_.Get(*this); }
  void SetWinLabel(engine::Text* text) { winLabel_.Set(*this, text); }

  // A progressive row listens to the pot, the progressive setting and the round until disabled.
  virtual void Initialise(EvalType eval, bool isProgressiveEval, bool isLeftColumn);
  // The pay at bet credits on the active paytable.
  virtual void SetBet(std::int32_t bet);
  // The maximum-bet pay, or the jackpot on a progressive row while a pot is active.
  virtual void SetMaxBet();

  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<SideCat>(); }

protected:
  // Category label and a "0" pay.
  void InitialiseLabels(EvalType eval, bool isLeft);
  static std::string PayAt(EvalType eval, std::int32_t bet);
  static std::string MaxBetPay(EvalType eval);
  static void SetLabel(engine::Text* label, const std::string& text);

private:
  void RefreshIfBetMax();
  void OnProgressiveEnabledChanged(bool enabled);
  void OnStateBegins(State* state);

  EvalType eval_ = EvalType::None;
  engine::SubtreeRef<engine::Text> evalLabel_;
  engine::SubtreeRef<engine::Text> winLabel_;
  engine::Subscription potSelected_;
  engine::Subscription progressiveEnabledChanged_;
  engine::Subscription stateBegins_;
};
