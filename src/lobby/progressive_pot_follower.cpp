/*
 * Connects the progressive pots to what the player is doing. Start waits for a game menu and then
 * has the ProgressiveManager build its pots, while the subscriptions made in OnEnable move the
 * active pot with the game group, denomination and keno picks. Every state that begins passes
 * through OnStateBegins, which feeds the active pot on a poker deal or a keno draw.
 */
#include "lobby/progressive_pot_follower.h"

#include <optional>

#include "economy/credit_manager.h"
#include "economy/progressive_manager.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_progressives.h"
#include "keno/engine/keno_states.h"
#include "lobby/keno_game_menu.h"
#include "lobby/poker_game_menu.h"
#include "poker/core/game_management.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/deal.h"
#include "poker/round/poker_progressives.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"

void ProgressivePotFollower::Start() {
  if (ProgressiveManager::Instance()) StartRoutine(StartUp());
}

engine::Routine ProgressivePotFollower::StartUp() {
  co_await engine::Until([] { return GameMenu::Instance() != nullptr; });
  // Looked up again after the wait, since the manager seen in Start may be gone by the time a menu
  // exists.
  ProgressiveManager* manager = ProgressiveManager::Instance();
  if (!manager) co_return;
  // Stays empty when the menu on screen is not the keno one.
  std::optional<Game> menuGame;
  if (const KenoGameMenu* menu = KenoGameMenu::Instance()) menuGame = menu->CurrentGame();
  manager->BuildPots(GameManagement::GetGamesWithProgressiveFeature(), menuGame);
}

void ProgressivePotFollower::OnEnable() {
  subscriptions_.push_back(StateManager::stateBegins.Subscribe([](::State* state) { OnStateBegins(state); }));
  subscriptions_.push_back(PokerGameMenu::OnGameGroupChanged().Subscribe(
      [](const GameMenuGroup& group) { ProgressiveManager::SetActivePot(group.game, CreditManager::Denom()); }));
  subscriptions_.push_back(BetDenomSelectDialog::OnDenomChanged().Subscribe([](std::int32_t denom) {
    if (const KenoGameMenu* menu = KenoGameMenu::Instance())
      ProgressiveManager::SetActivePot(menu->CurrentGame(), denom, KenoProgressives::CurrentKenoPicks());
  }));
  subscriptions_.push_back(KenoGame::OnPicksChanged.Subscribe([] { KenoProgressives::FollowKenoPicks(); }));
}

// Dropping the subscriptions here keeps a later OnEnable from handling each event twice.
void ProgressivePotFollower::OnDisable() { subscriptions_.clear(); }

void ProgressivePotFollower::OnStateBegins(::State* state) {
  // Without an active pot there is nothing to feed, and contest rounds do not count towards a
  // jackpot.
  if (!state || !ProgressiveManager::Enabled() || !ProgressiveManager::ActivePotExists() ||
      ContestController::InContest())
    return;
  if (dynamic_cast<States::Deal*>(state)) {
    PokerProgressives::FeedOnDeal();
    return;
  }
  if (dynamic_cast<::State::Draw*>(state)) KenoProgressives::FeedOnDraw();
}
