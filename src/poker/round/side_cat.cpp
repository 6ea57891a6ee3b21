/*
 * Writes the category and pay text of one row. Initialise fills the labels and, on a progressive
 * row only, subscribes to pot, setting and state events whose handlers rewrite the pay through
 * SetMaxBet. Those handlers act only while the bet is at maximum, so the pay of a smaller bet
 * stays as SetBet wrote it. OnDisable drops the subscriptions, and only another Initialise brings
 * them back.
 */
#include "poker/round/side_cat.h"

#include "economy/progressive_manager.h"
#include "poker/core/eval_labels.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/idle.h"
#include "poker/round/poker_jackpot_text.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"

namespace {

bool BetIsMax() {
  const BetManager* bets = BetManager::_instance();
  return bets && bets->IsBetMax();
}

bool ProgressiveAllowed() { return ProgressiveManager::Enabled() && !ContestController::InContest(); }

}  // namespace

// The three subscriptions are left out because their callbacks capture this, which would be the
// source row and not the copy.
SideCat::SideCat(const SideCat& other)
    : Component(other),
      showProgressive(other.showProgressive),
      progressiveEnabled(other.progressiveEnabled),
      isLeftColumn(other.isLeftColumn),
      eval_(other.eval_),
      evalLabel_(other.evalLabel_),
      winLabel_(other.winLabel_) {}

void SideCat::InitialiseLabels(EvalType eval, bool isLeft) {
  eval_ = eval;
  isLeftColumn = isLeft;
  SetLabel(EvalLabel(), EvalLabels::GetHandLabel(eval));
  SetLabel(WinLabel(), "0");
}

void SideCat::Initialise(EvalType eval, bool isProgressiveEval, bool isLeft) {
  InitialiseLabels(eval, isLeft);
  showProgressive = isProgressiveEval;
  // A plain row stops here without subscriptions; SetMaxBet tests showProgressive first, so
  // progressiveEnabled has no effect on it.
  if (!showProgressive) return;
  progressiveEnabled = ProgressiveAllowed();
  potSelected_ = ProgressiveManager::onActivePotChanged().Subscribe([this](std::int64_t) { RefreshIfBetMax(); });
  progressiveEnabledChanged_ = ProgressiveManager::onProgressiveEnabledChanged().Subscribe(
      [this](bool enabled) { OnProgressiveEnabledChanged(enabled); });
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
}

void SideCat::SetBet(std::int32_t bet) { SetLabel(WinLabel(), PayAt(eval_, bet)); }

void SideCat::SetMaxBet() {
  if (showProgressive && progressiveEnabled && ProgressiveManager::ActivePotExists())
    SetLabel(WinLabel(), PokerJackpotText::Formatted());
  else
    SetLabel(WinLabel(), MaxBetPay(eval_));
}

void SideCat::OnDisable() {
  potSelected_.Reset();
  progressiveEnabledChanged_.Reset();
  stateBegins_.Reset();
}

void SideCat::RefreshIfBetMax() {
  if (progressiveEnabled && BetIsMax()) SetMaxBet();
}

void SideCat::OnProgressiveEnabledChanged(bool enabled) {
  // The event's flag is not enough on its own: with enabled true during a contest the result is
  // still false.
  progressiveEnabled = enabled && ProgressiveAllowed();
  // Runs even when progressives have just gone off, so that SetMaxBet replaces the jackpot text
  // with the fixed pay; RefreshIfBetMax would skip that case.
  if (BetIsMax()) SetMaxBet();
}

void SideCat::OnStateBegins(State* state) {
  if (dynamic_cast<Idle*>(state) || dynamic_cast<States::Deal*>(state)) RefreshIfBetMax();
}

std::string SideCat::PayAt(EvalType eval, std::int32_t bet) {
  const Paytable* paytable = PaytableController::Active();
  // Without an active paytable the row shows "0".
  return std::to_string(paytable ? paytable->CalculateWin(eval, static_cast<int>(bet)) : 0);
}

std::string SideCat::MaxBetPay(EvalType eval) {
  const Paytable* paytable = PaytableController::Active();
  return std::to_string(paytable ? paytable->CalculateWin(eval, true) : 0);
}

void SideCat::SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}
