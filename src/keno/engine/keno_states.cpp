/*
 * Carries a keno round from bet to count-up: the bet is taken as Pick ends, the numbers are fixed
 * and the result stored as Draw begins, and the roll-up shows what was stored. The result travels
 * in payout_, which PayRound fills and TakePayout empties. Within Draw the order matters: the game
 * decides first, PayRound reads that decision, and the presentation starts last. Steps whose game,
 * panel or controller is absent are skipped.
 */
#include "keno/engine/keno_states.h"

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "economy/round_stake.h"
#include "economy/xp_manager.h"
#include "engine/checked_math.h"
#include "engine/stored_settings.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_draw_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/keno_game_config.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/ombrisk_display_controller.h"
#include "poker/core/game_management.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/federated_user_system.h"
#include "services/web/user_data.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

void BeginNextState() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

// Without a bet manager the bet is 0, which makes Pick refuse to end.
int TotalBet() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets ? bets->TotalBet() : 0;
}

OmbriskDisplayController* StarBoard() {
  return dynamic_cast<OmbriskDisplayController*>(KenoCardDisplayController::Instance());
}

bool ProgressiveApplies() {
  const GameConfig* config = GameConfig::Instance();
  return ProgressiveManager::Enabled() && KenoProgressives::IsKenoWinValid() && config &&
         GameManagement::GameHasProgressives(config->game) && !KenoProgressives::IsAmbrelBonus();
}

}  // namespace

void State::Pick::OnStart() {
  KenoGame* game = KenoGame::Instance();
  if (game) game->StartPick();
  // The board takes taps from the start of Pick, also at the first opening and after a round; the
  // last game's marks stay until the next bet change, erase or start clears them.
  if (game && !KenoTutorialMode::IsActive()) game->EnablePicking(true);
  if (KenoGameInterface* panel = KenoGameInterface::Instance()) panel->UpdatePickCount(game ? game->Picks() : 0);
}

// The checks come before the payment, so a refused stop deducts nothing and keeps the last game's
// marks.
bool State::Pick::OnStop() {
  const int bet = TotalBet();
  if (bet <= 0) return false;
  if (!CreditManager::VerifyBet(bet)) {
    DialogSystem::OpenOutOfCoinsDialog();
    if (KenoGameInterface* panel = KenoGameInterface::Instance())
      if (panel->startButton) panel->startButton->SetAutoplaying(false);
    return false;
  }
  {
    // The deduction and the stake record share one transaction, so that neither is stored without
    // the other.
    const engine::StoredSettings::Transaction transaction;
    CreditManager::DeductCredits(bet);
    RoundStake::Record(CreditManager::GetCoinValueOfCredits(bet));
  }
  if (KenoGame* game = KenoGame::Instance()) {
    game->ClearLastGame();
    game->EnablePicking(false);
  }
  return true;
}

void State::Draw::OnStart() {
  KenoGame* game = KenoGame::Instance();
  if (game) {
    game->EnablePicking(false);
    // StartDraw has to come before the payment below, because PayRound reads the winnings it
    // decided.
    game->StartDraw();
  }
  {
    const engine::StoredSettings::Transaction transaction;
    FederatedUserSystem::GetUser().IncrementHandsPlayed();
    // Joins the transaction that counts the hand; without a game the round is treated as a normal
    // one and still goes through PayRound.
    if (!game || !game->IsBonusRound()) State::Rollup::PayRoundOnScreen();
  }
  if (KenoDrawController* draw = KenoDrawController::Instance()) draw->BeginDraw();
  if (OmbriskDisplayController* star = StarBoard()) star->OnDrawStateBegins();
}

// Integer division drops the remainder: denomination 250 with a bet of 4 gives 2 * 4 = 8, while 50
// or 100 gives 1 * 4 = 4.
int State::Rollup::ExperienceFor(int denom, int firstCardBet) { return (denom > 100 ? denom / 100 : 1) * firstCardBet; }

void State::Rollup::PayRoundOnScreen() {
  const StateManager* machine = StateManager::_instance();
  if (State::Rollup* rollup = machine ? machine->FindState<State::Rollup>() : nullptr) rollup->PayRound();
}

void State::Rollup::PayRound() {
  // A payout still waiting to be shown means this round is paid; going on would credit the win
  // twice.
  if (payout_) return;
  const KenoGame* game = KenoGame::Instance();
  Payout payout;
  const engine::StoredSettings::Transaction transaction;
  RoundStake::Settle();
  const bool bonus = game && game->DecidedBonus();
  const int gameWin = game ? game->DecidedTotalWinnings() : 0;
  // Saturation holds the sum of two large wins at the int limit; a wrapped negative sum would fail
  // the win >= 1 test and credit nothing.
  payout.win = engine::SaturatingInt32(engine::SaturatingAdd(gameWin, game ? game->DecidedBonusWinnings() : 0));
  // A game that triggers a bonus is paid with it and earns no experience and no hand won.
  if (!bonus) {
    const int firstCardBet = game && !game->Cards.empty() ? game->Cards.front()->Bet : 0;
    payout.experience = XPManager::StoreXP(ExperienceFor(CreditManager::Denom(), firstCardBet));
  }
  if (payout.win >= 1) CreditManager::AddCredits(payout.win);
  if (!bonus) FederatedUserSystem::GetUser().IncrementHandsWon(payout.win);
  if (ProgressiveApplies()) payout.jackpot = KenoProgressives::PayKenoProgressives();
  payout_ = payout;
}

State::Rollup::Payout State::Rollup::TakePayout() {
  // A round that reached its roll-up without a draw (none on the screens) is stored now.
  PayRound();
  Payout payout = *payout_;
  // Emptying payout_ lets the next round's PayRound run; otherwise that round would return early
  // and show this one's win.
  payout_.reset();
  return payout;
}

void State::Rollup::OnStart() {
  const Payout payout = TakePayout();
  XPManager::Announce(payout.experience);
  const KenoGame* game = KenoGame::Instance();
  const int win = payout.win;
  // A mismatch is only logged; the count-up below uses the stored win, which is what was credited.
  if (game && game->TotalWinnings() != win)
    LogManager::LogError("The keno round shows a win of " + std::to_string(game->TotalWinnings()) + " but stored " +
                         std::to_string(win));
  const GameConfig* config = GameConfig::Instance();
  Velkrin::LogKenoGame(std::string(GameName(config ? config->game : Game::ClassicKeno)), TotalBet(), win,
                       CreditManager::Denom(), FederatedUserSystem::GetUser().handsPlayed);
  if (win < 1) {
    // The change waits for the end of the frame, so it does not happen inside this state's own
    // OnStart.
    StartRoutine(NextStateAtEndOfFrame(), "NextStateAtEndOfFrame");
    return;
  }
  const float duration = CreditManager::GetRollupLength(win);
  if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->PlayRollup(duration);
  // One of two paths leads on: the panel's callback after its count-up, or a timer of the same
  // length when there is no panel.
  if (KenoGameInterface* panel = KenoGameInterface::Instance())
    panel->Rollup(win, duration, [] { BeginNextState(); });
  else
    StartRoutine(NextStateAfter(duration), "NextStateAfter");
  if (payout.jackpot) KenoProgressives::ShowKenoProgressives(*payout.jackpot, nullptr);
}

bool State::Rollup::OnStop() {
  const KenoGameInterface* panel = KenoGameInterface::Instance();
  const bool autoplaying = panel && panel->startButton && panel->startButton->isAutoplaying;
  // The win flash is left out while autoplay or the tutorial runs the rounds.
  if (!autoplaying && !KenoTutorialMode::IsActive())
    if (OmbriskDisplayController* star = StarBoard()) star->StartWinFlashCycle();
  return true;
}

engine::Routine State::Rollup::NextStateAtEndOfFrame() {
  co_await engine::EndOfFrame();
  BeginNextState();
}

engine::Routine State::Rollup::NextStateAfter(float seconds) {
  co_await engine::Seconds(seconds);
  BeginNextState();
}
