/*
 * Shows or hides a hint image as the bets, the played lines and the round state change. Bet and
 * line changes both go through ShouldActivate, while the start of a reel deal hides the image
 * whatever the bets are.
 */
#include "poker/round/bonus_bet_nag.h"

#include "engine/image.h"
#include "poker/games/reels/glm_spin_states.h"
#include "poker/games/reels/line_bet_manager.h"
#include "poker/round/bet_manager.h"
#include "poker/round/state_manager.h"

void BonusBetNag::Awake() { bonusBetnag = GetComponent<engine::Image>(); }

void BonusBetNag::OnEnable() {
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { Disable(state); });
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { onBetChanged(); });
  linesChanged_ = LineBetManager::onLinesBetChanged.Subscribe([this](std::int32_t lines) { OnLinesChanged(lines); });
}

void BonusBetNag::OnDisable() {
  stateBegins_.Reset();
  betChanged_.Reset();
  linesChanged_.Reset();
}

bool BonusBetNag::ShouldActivate(std::int32_t lines) const {
  const BetManager* bets = BetManager::_instance();
  // Only hand 0 is asked; without a manager its bonus counts as 0.
  const std::int32_t bonus = bets ? bets->GetBonusBetForHand(0) : 0;
  return bonus <= 0 && lines < 2;
}

void BonusBetNag::onBetChanged() {
  // Without a line manager there is no line count to judge by, so the hint stays as it was.
  if (const LineBetManager* lines = LineBetManager::_instance()) SetShown(ShouldActivate(lines->LinesBet()));
}

void BonusBetNag::OnLinesChanged(std::int32_t lines) { SetShown(ShouldActivate(lines)); }

void BonusBetNag::Disable(State* state) {
  // The cast gives null for other states, which leave the hint alone.
  if (dynamic_cast<GLMSpinDeal*>(state)) SetShown(false);
}

void BonusBetNag::SetShown(bool shown) {
  if (bonusBetnag) bonusBetnag->SetEnabled(shown);
}
