#include "poker/round/bonus_bet_nag.h"

#include "engine/image.h"
#include "poker/round/bet_manager.h"
#include "poker/round/state_manager.h"

void BonusBetNag::Awake() { bonusBetnag = GetComponent<engine::Image>(); }

// The line-count event and the reel deal state belong to the reel games' line bet manager and
// dealer; until a screen has them, bet changes and state starts leave the hint as it is.
void BonusBetNag::OnEnable() {
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { Disable(state); });
  betChanged_ = BetManager::onBetChanged.Subscribe([this] { onBetChanged(); });
}

void BonusBetNag::OnDisable() {
  stateBegins_.Reset();
  betChanged_.Reset();
}

bool BonusBetNag::ShouldActivate(std::int32_t lines) const {
  const BetManager* bets = BetManager::_instance();
  const std::int32_t bonus = bets ? bets->GetBonusBetForHand(0) : 0;
  return bonus <= 0 && lines < 2;
}

void BonusBetNag::onBetChanged() {}

void BonusBetNag::OnLinesChanged(std::int32_t lines) { SetShown(ShouldActivate(lines)); }

void BonusBetNag::Disable(State*) {}

void BonusBetNag::SetShown(bool shown) {
  if (bonusBetnag) bonusBetnag->SetEnabled(shown);
}
