/*
 * Holds a bet between 1 and 5 for the pay grid and moves it with two arrow buttons. Awake
 * subscribes the wired buttons and then shows the view, which starts from the bet of hand 0 when a
 * bet manager exists. Arrow presses end in OnBetChanged, which disables the arrow at a limit,
 * hands the bet to the table and plays the click.
 */
#include "poker/round/see_pays_controller.h"

#include <algorithm>

#include "engine/button.h"
#include "poker/round/bet_manager.h"
#include "poker/round/see_pays_table.h"
#include "shell/app_audio.h"

namespace {

constexpr std::int32_t kMinBet = 1;
constexpr std::int32_t kMaxBet = 5;

void Click() {
  if (AppAudio* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace

void SeePaysController::Awake() {
  if (betUp) betUpClicked_ = betUp->onClick.Subscribe([this] { OnBetUp(); });
  if (betDown) betDownClicked_ = betDown->onClick.Subscribe([this] { OnBetDown(); });
  if (exit) exitClicked_ = exit->onClick.Subscribe([this] { OnExit(); });
  Show();
}

void SeePaysController::SetBet(std::int32_t bet) { _bet = std::clamp(bet, kMinBet, kMaxBet); }

void SeePaysController::Show() {
  if (const BetManager* bets = BetManager::_instance()) SetBet(bets->GetBetForHand(0));
  OnBetChanged(true);
  onStateChanged.Raise(true);
}

void SeePaysController::Hide() { onStateChanged.Raise(false); }

void SeePaysController::OnBetChanged(bool playAudio) {
  SetBet(_bet);
  if (betDown) betDown->interactable = _bet > kMinBet;
  if (betUp) betUp->interactable = _bet < kMaxBet;
  if (seePaysTable) seePaysTable->SetBet(_bet);
  if (playAudio) Click();
}

void SeePaysController::OnBetUp() {
  // At bet 5 this asks for 6, which SetBet clamps back to 5.
  SetBet(_bet + 1);
  OnBetChanged(true);
}

void SeePaysController::OnBetDown() {
  SetBet(_bet - 1);
  OnBetChanged(true);
}

void SeePaysController::OnExit() {
  Hide();
  Click();
}
