/*
 * Picks one of four prompts from the total bet and the picks, and blinks it by toggling the text
 * component. Bet, pick, state, quick-pick and autoplay events update shared fields, and
 * RefreshText then turns nagState into text and restarts the blinking. Leaving Pick sets
 * waitingForGame, which makes PickUpdate ignore pick changes until the waiting routine sees the
 * next Pick.
 */
#include "keno/engine/ombrisk_bet_nag.h"

#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/state_manager.h"

void OmbriskBetNag::Awake() {
  if (!text) text = GetComponent<engine::Text>();
}

void OmbriskBetNag::Start() {
  StartFlashing();
  if (const KenoGameInterface* panel = KenoGameInterface::Instance(); panel && panel->startButton)
    autoPlay_ = panel->startButton->OnAutoPlay.Subscribe([this](bool on) { OnSilencingSwitch(on); });
}

void OmbriskBetNag::OnEnable() {
  subscriptions_.push_back(StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); }));
  subscriptions_.push_back(KenoBetManager::OnBetChanged.Subscribe([this] { OnBetChanged(); }));
  subscriptions_.push_back(KenoGame::OnPicksChanged.Subscribe([this] { PickUpdate(); }));
  subscriptions_.push_back(KenoGame::OnQuickPicking.Subscribe([this](bool running) { OnSilencingSwitch(running); }));
}

void OmbriskBetNag::OnDisable() {
  subscriptions_.clear();
  autoPlay_.Reset();
}

void OmbriskBetNag::StartFlashing() {
  // A rate of zero or less starts no loop and leaves the text's enabled state as it was.
  if (flashRate <= 0.0f) return;
  // An earlier loop has to end first, since two of them would toggle the same text against each
  // other.
  StopRoutine(flash_);
  IsFlashing = true;
  if (text) text->SetEnabled(true);
  flash_ = StartRoutine(Flash());
}

engine::Routine OmbriskBetNag::Flash() {
  while (IsFlashing) {
    // At the default 1.5 the text is lit for 1.5 seconds and dark for 1.5, a cycle of 3 seconds.
    co_await engine::Seconds(flashRate);
    if (text) text->SetEnabled(!text->Enabled());
  }
}

void OmbriskBetNag::StopFlashing() {
  if (!IsFlashing) return;
  StopRoutine(flash_);
  flash_ = {};
  IsFlashing = false;
  if (text) text->SetEnabled(false);
}

void OmbriskBetNag::RefreshText() {
  // Stopping before the restart gives the new text a full flashRate of being lit before it first
  // goes dark.
  StopFlashing();
  const std::string* shown = &preBetText;
  switch (nagState) {
    case NagState::BetNoPicks:
      shown = &betNoPicksText;
      break;
    case NagState::BetAndPicked:
      shown = &betAndPickedText;
      break;
    case NagState::BetMaxAndPicked:
      shown = &betMaxAndPickedText;
      break;
    default:
      break;
  }
  if (text) text->text = *shown;
  StartFlashing();
}

void OmbriskBetNag::WaitForPick() {
  StopRoutine(wait_);
  wait_ = StartRoutine(WaitUntilPick());
}

engine::Routine OmbriskBetNag::WaitUntilPick() {
  co_await engine::Until([this] { return isPickState; });
  // Cleared before the call, because PickUpdate returns early while this is set.
  waitingForGame = false;
  PickUpdate();
}

void OmbriskBetNag::OnStateBegins(State* state) {
  isPickState = dynamic_cast<State::Pick*>(state) != nullptr;
  if (isPickState) return;
  StopFlashing();
  waitingForGame = true;
  WaitForPick();
}

void OmbriskBetNag::OnSilencingSwitch(bool on) {
  if (on) {
    StopFlashing();
    waitingForGame = true;
    return;
  }
  waitingForGame = false;
  PickUpdate();
}

void OmbriskBetNag::OnBetChanged() {
  if (KenoTutorialMode::IsActive()) {
    StopFlashing();
    return;
  }
  const KenoBetManager* bets = KenoBetManager::Instance();
  currentBet = bets ? bets->TotalBet() : 0;
  betIsMax = bets && currentBet == bets->totalBetOnMax;
  if (currentBet == 0) return;
  // minPicks is the value the last PickUpdate left. Missing picks outrank the maximum: a total of
  // 40 that equals totalBetOnMax still gives BetNoPicks while minPicks is false.
  nagState = !minPicks ? NagState::BetNoPicks : betIsMax ? NagState::BetMaxAndPicked : NagState::BetAndPicked;
  RefreshText();
}

void OmbriskBetNag::PickUpdate() {
  if (KenoTutorialMode::IsActive()) {
    StopFlashing();
    return;
  }
  const KenoGame* game = KenoGame::Instance();
  // Silent through a bonus's free rounds, whatever wakes it (autoplay turned off at its start).
  if (game && game->IsBonusRound()) {
    StopFlashing();
    waitingForGame = true;
    // The wait is armed again, so the bonus check repeats at a later Pick until the bonus is over.
    WaitForPick();
    return;
  }
  if (waitingForGame) return;
  minPicks = game && game->CheckAllCardsMinPicks();
  if (currentBet == 0)
    nagState = NagState::PreBet;
  else
    nagState = !minPicks ? NagState::BetNoPicks : betIsMax ? NagState::BetMaxAndPicked : NagState::BetAndPicked;
  RefreshText();
}
