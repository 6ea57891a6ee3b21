#include "poker/round/idle.h"

#include "economy/credit_manager.h"
#include "economy/round_stake.h"
#include "engine/stored_settings.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_interface.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_session.h"
#include "shell/dialog_system.h"

void Idle::OnStart() {
  GameInterface* panel = GameInterface::_instance();
  if (panel) panel->IdleStateBegins();
  if (BetManager* bets = BetManager::_instance()) bets->IdleStateBegins();
  if (panel) panel->SetDoubleUpActiveTracker(false);
  if (ContestController::InContest()) {
    ContestSession* session = ContestController::CurrentSession();
    if (session && session->HandsRemaining() <= 0 && !session->HasCashedOut())
      ContestController::CashOut();
  }
}

void Idle::TakeBet(int totalBet, bool tutorial) {
  const engine::StoredSettings::Transaction transaction;
  CreditManager::DeductCredits(totalBet);
  // A tutorial's demonstration hand keeps its bet in play until the round is stored: a kill in
  // between gives the bet back at the next start.
  if (tutorial) RoundStake::Record(CreditManager::GetCoinValueOfCredits(totalBet));
}

bool Idle::OnStop() {
  GameInterface* panel = GameInterface::_instance();
  const bool inContest = ContestController::InContest();
  const bool enteringDoubleUp = panel && panel->doubleUpSetActive;
  // The contest's own screens explain why it cannot deal.
  if (inContest && !ContestController::CanContestDeal()) return false;
  BetManager* bets = BetManager::_instance();
  const int totalBet = bets ? bets->GetTotalBet() : 0;
  if (inContest) {
    if (ContestSession* session = ContestController::CurrentSession())
      session->DecrementHandsPlayed();
  } else {
    if (totalBet <= 0 || !CreditManager::VerifyBet(totalBet)) {
      DialogSystem::OpenOutOfCoinsDialog();
      return false;
    }
    // Entering the double-up game needs a covered bet but takes nothing.
    if (!enteringDoubleUp) TakeBet(totalBet, panel && panel->tutorialActive);
  }
  if (panel) panel->IdleStateEnds();
  return true;
}
