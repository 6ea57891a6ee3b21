#include "economy/progressive_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "lobby/app_settings.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/hand.h"
#include "services/telemetry/remote_config_manager.h"

namespace {

struct ProgressiveState {
  // Coins, with the fractions the bet shares leave.
  std::optional<double> activePot;
};

ProgressiveState& State() {
  static ProgressiveState state;
  return state;
}

// A new start value on every use, as if another player had just won.
double MinStartPot() { return engine::Random::Range(400, 500); }

}  // namespace

bool ProgressiveManager::Enabled() {
  return RemoteConfigManager::GetBool("progressive_jackpot", true) &&
         AppSettings::ProgressiveJackpots();
}

bool ProgressiveManager::ActivePotExists() { return State().activePot.has_value(); }

std::int64_t ProgressiveManager::GetActivePotValue() {
  if (!State().activePot) return 0;
  return static_cast<std::int64_t>(std::floor(*State().activePot));
}

bool ProgressiveManager::CheckHandsForTopAward(const std::vector<Hands::Hand*>& hands) {
  if (!Enabled() || !ActivePotExists()) return false;
  const BetManager* bets = BetManager::_instance();
  if (!bets || !bets->IsBetMax()) return false;
  const EvalType top = TopAwardEval();
  return std::any_of(hands.begin(), hands.end(),
                     [top](const Hands::Hand* hand) { return hand && hand->Eval == top; });
}

EvalType ProgressiveManager::TopAwardEval() { return PaytableController::TopAwardEval(); }

void ProgressiveManager::OnJackpotWon() {
  if (!State().activePot) return;
  State().activePot = MinStartPot();
  onActivePotUpdated().Raise(GetActivePotValue());
}

std::string ProgressiveManager::GetJackpotWinFormattedString() { return {}; }

void ProgressiveManager::OnProgressiveEnabledStateChanged(bool enabled) {
  onProgressiveEnabledChanged().Raise(enabled);
}

void ProgressiveManager::SetActivePot(std::optional<double> value) {
  State().activePot = value;
  if (value) onActivePotChanged().Raise(GetActivePotValue());
}

engine::Event<std::int64_t>& ProgressiveManager::onActivePotChanged() {
  static engine::Event<std::int64_t> event;
  return event;
}

engine::Event<std::int64_t>& ProgressiveManager::onActivePotUpdated() {
  static engine::Event<std::int64_t> event;
  return event;
}

engine::Event<bool>& ProgressiveManager::onProgressiveEnabledChanged() {
  static engine::Event<bool> event;
  return event;
}

void ProgressiveManager::ResetForTests() {
  State() = ProgressiveState{};
  onActivePotChanged().Clear();
  onActivePotUpdated().Clear();
  onProgressiveEnabledChanged().Clear();
  KenoDialogClosed().Reset();
}
