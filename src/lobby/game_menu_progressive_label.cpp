/*
 * Keeps a jackpot label in step with a progressive pot in two ways. A change of pot waits for
 * start-up and then jumps straight to the new amount, while growth of the current pot counts up
 * over TweenTime. The flag blockUpdates_ keeps the two apart, so that a count does not start in
 * the middle of a jump. Subscriptions last from OnEnable to OnDisable.
 */
#include "lobby/game_menu_progressive_label.h"

#include "economy/progressive_credit_counter.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_progressives.h"
#include "lobby/poker_game_menu.h"
#include "poker/core/game_management.h"
#include "shell/engine_config.h"
#include "shell/loading.h"

void GameMenuProgressiveLabel::SetAlternativePot(const ProgressiveManager::PotIndexDetails& details) {
  showAlternativePot_ = true;
  alternativePotDetails_ = details;
  StartRoutine(WaitForPotLoadAndUpdate());
}

void GameMenuProgressiveLabel::ShowContainer(bool shown) {
  if (container) container->SetActive(shown);
}

void GameMenuProgressiveLabel::OnProgressiveEnabled(bool enabled) { ShowContainer(enabled); }

// The amount passed is ignored; JackpotAmount is asked again once the waits are over.
void GameMenuProgressiveLabel::OnPotChanged(std::int64_t) { StartRoutine(WaitForPotLoadAndUpdate()); }

std::int64_t GameMenuProgressiveLabel::JackpotAmount() const {
  if (showAlternativePot_) {
    const auto& pot = alternativePotDetails_;
    return KenoProgressives::CalculateSpecificJackpotWin(pot.GetGame(), pot.GetDenom(), pot.GetPicks(),
                                                           pot.GetPaytable());
  }
  return KenoProgressives::CalculateJackpotWin();
}

void GameMenuProgressiveLabel::UpdatePot(std::int64_t) {
  if (blockUpdates_ || !progressiveLabel) return;
  progressiveLabel->TweenToValue(JackpotAmount(), static_cast<float>(TweenTime));
}

void GameMenuProgressiveLabel::OnGameGroupChanged(const GameMenuGroup& group) {
  const GameData* row = GameManagement::GetGameData(group.game);
  // A game without a data row counts as one without a progressive feature.
  ShowContainer(row && row->HasProgressiveFeature);
}

bool GameMenuProgressiveLabel::StartUpFinished() { return startedForTests_ || EngineConfig::IsInitialised(); }

bool GameMenuProgressiveLabel::AppInitialised() { return startedForTests_ || Loading::IsAppInitialised(); }

engine::Routine GameMenuProgressiveLabel::WaitForPotLoadAndUpdate() {
  co_await engine::Until([] { return StartUpFinished(); });
  // An alternative pot is named by its own details, so it need not wait for an active one.
  if (!showAlternativePot_) co_await engine::Until([] { return ProgressiveManager::ActivePotExists(); });
  StartRoutine(ChangePot());
}

engine::Routine GameMenuProgressiveLabel::ChangePot() {
  co_await engine::Until([] { return AppInitialised(); });
  // Updates stay blocked from the frame before the jump to the frame after it. SkipTween comes
  // before SetValue, so a count still running is ended first.
  blockUpdates_ = true;
  co_await engine::NextFrame();
  if (progressiveLabel) {
    progressiveLabel->SkipTween(false);
    progressiveLabel->SetValue(JackpotAmount());
  }
  co_await engine::NextFrame();
  blockUpdates_ = false;
}

void GameMenuProgressiveLabel::OnEnable() {
  // Returns before subscribing, so the label of a game without progressives stays hidden and idle.
  if (showAlternativePot_ && !GameManagement::GameHasProgressives(alternativePotDetails_.GetGame())) {
    ShowContainer(false);
    return;
  }
  if (!IsLobbyJackpotPersistent) {
    if (!ProgressiveManager::Enabled()) {
      ShowContainer(false);
      return;
    }
    enabledChanged_ =
        ProgressiveManager::onProgressiveEnabledChanged().Subscribe([this](bool enabled) { OnProgressiveEnabled(enabled); });
  }
  potChanged_ = ProgressiveManager::onActivePotChanged().Subscribe([this](std::int64_t value) { OnPotChanged(value); });
  potUpdated_ = ProgressiveManager::onActivePotUpdated().Subscribe([this](std::int64_t value) { UpdatePot(value); });
  groupChanged_ = PokerGameMenu::OnGameGroupChanged().Subscribe(
      [this](const GameMenuGroup& group) { OnGameGroupChanged(group); });
  // Events report only later changes, so the first amount is fetched here.
  StartRoutine(WaitForPotLoadAndUpdate());
}

void GameMenuProgressiveLabel::OnDisable() {
  enabledChanged_ = {};
  potChanged_ = {};
  potUpdated_ = {};
  groupChanged_ = {};
}
