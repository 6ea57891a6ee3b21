/*
 * Keeps the play-maximum prompt in step with the bet: paytable changes refresh the known maximum,
 * bet changes and the idle state compare it with the total, and a deal hides the prompt. The three
 * subscriptions live from OnEnable to OnDisable, because their callbacks hold this object's raw
 * pointer.
 */
#include "poker/round/hand_bet_nag.h"

#include <fmt/format.h>

#include "engine/canvas_group.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/idle.h"
#include "poker/round/state_manager.h"

void HandBetNag::OnEnable() {
  instance_ = this;
  paytable_ = PaytableController::onPaytableChanged.Subscribe(
      [this](Paytable* paytable) { OnPaytableChanged(paytable); });
  bet_ = BetManager::onBetChanged.Subscribe([this] { CheckNagStatus(); });
  state_ = StateManager::stateBegins.Subscribe([this](State* state) { StateBegins(state); });
}

void HandBetNag::OnDisable() {
  // Another nag may have been enabled since and taken the place; it must keep it.
  if (instance_ == this) instance_ = nullptr;
  paytable_.Reset();
  bet_.Reset();
  state_.Reset();
}

void HandBetNag::OnPaytableChanged(Paytable*) {
  // The bet manager takes the new paytable's limits in the same change; read them after it.
  Invoke("GetMaxBet", MaxBetReadDelay, [this] { GetMaxBet(); });
}

void HandBetNag::GetMaxBet() {
  const BetManager* bets = BetManager::_instance();
  if (!bets) return;
  maxBet = bets->GetMaximumTotalBet();
  if (label) label->SetText(fmt::format("PLAY {} CREDITS", maxBet));
}

void HandBetNag::CheckNagStatus() {
  const BetManager* bets = BetManager::_instance();
  if (!bets) return;
  SetNagEnabled(bets->GetTotalBet() != maxBet);
}

void HandBetNag::StateBegins(State* state) {
  // Any other state, including null, leaves the prompt as it was.
  if (dynamic_cast<Idle*>(state))
    CheckNagStatus();
  else if (dynamic_cast<States::Deal*>(state))
    SetNagEnabled(false);
}

void HandBetNag::SetNagEnabled(bool enabled) {
  if (containerObject) containerObject->SetActive(enabled);
}

void HandBetNag::SetAlpha(float alpha) {
  if (!containerObject) return;
  if (auto* group = containerObject->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}
