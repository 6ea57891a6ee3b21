/*
 * Relays bet changes and round wins to the pay grid while the component is enabled. A bet change
 * blanks both hand labels and gives the grid the bet of hand 0. BetMax runs a timed routine
 * instead, which drives the grid and the bet sound but leaves _bet alone.
 */
#include "poker/round/game_see_pays_controller.h"

#include "economy/achievement_manager.h"
#include "engine/text.h"
#include "poker/round/bet_manager.h"
#include "poker/round/game_audio.h"
#include "poker/round/see_pays_table.h"

namespace {

constexpr std::int32_t kColumns = 5;
constexpr float kSweepStepSeconds = 0.06f;

}  // namespace

void GameSeePaysController::OnEnable() {
  instance_ = this;
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { OnBetChanged(); });
}

void GameSeePaysController::OnDisable() {
  // Another instance enabled in the meantime stays registered, because only the current holder
  // clears the pointer.
  if (instance_ == this) instance_ = nullptr;
  betChanged_.Reset();
}

void GameSeePaysController::OnBetChanged() {
  if (dealHandLabel) dealHandLabel->text.clear();
  if (drawHandLabel) drawHandLabel->text.clear();
  // Without a bet manager the last _bet stands and is what the grid receives.
  if (const BetManager* bets = BetManager::_instance()) _bet = bets->GetBetForHand(0);
  if (seePaysTable) seePaysTable->SetBet(_bet);
}

void GameSeePaysController::SetWin(EvalType eval, std::int32_t bet) {
  if (seePaysTable) seePaysTable->FlashWin(eval, bet);
}

void GameSeePaysController::BetMax() {
  // An inactive component skips the sweep, but the unlock below still runs.
  if (IsActiveAndEnabled()) StartRoutine(ScrollBets(), "ScrollBets");
  AchievementManager::UnlockAchievement(AchievementManager::Achievement::BigBet, false);
}

engine::Routine GameSeePaysController::ScrollBets() {
  for (std::int32_t i = 1; i <= kColumns; ++i) {
    if (GameAudio* audio = AudioController::Get<GameAudio>()) audio->OnBetChanged(i);
    if (seePaysTable) seePaysTable->SetBet(i);
    co_await engine::Seconds(kSweepStepSeconds);
  }
}
