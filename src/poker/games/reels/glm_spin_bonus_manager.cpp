/*
 * Holds the round's multiplier and decides which reel carries the main banner segment.
 * SetMultiplier chooses the multiplier and, in a bonus, the reel; the index and sprite lookups
 * work from these. EnterDealState puts the multiplier back to 1, so SetMultiplier has to run after
 * it. State entries are passed on to the animation manager when there is one.
 */
#include "poker/games/reels/glm_spin_bonus_manager.h"

#include <algorithm>
#include <string>

#include "engine/random.h"
#include "poker/games/multihand/glm_multiplier_weights.h"
#include "poker/games/multihand/glm_pick.h"
#include "poker/games/reels/glm_spin_bonus_animation_manager.h"
#include "poker/games/reels/spin_hand_interface.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"
#include "shell/log_manager.h"

namespace {

int ReelsOfFirstHand() {
  const Dealer* dealer = Dealer::_instance();
  if (!dealer || dealer->hands.empty() || !dealer->hands.front()) return 0;
  const auto* view = dynamic_cast<const SpinHandInterface*>(dealer->hands.front()->Interface);
  return view ? static_cast<int>(view->Reels.size()) : 0;
}

}  // namespace

void GLMSpinBonusManager::SetCurrentMultiplier(int multiplier) {
  // The check only warns: a value outside the list is stored, and ConvertMultiplierToIndex gives 0
  // for it, the index of multiplier 1.
  if (std::find(Multipliers.begin(), Multipliers.end(), multiplier) == Multipliers.end())
    LogManager::LogWarning("Not a valid multiplier value, set anyway");
  _currentMultiplier = multiplier;
}

void GLMSpinBonusManager::ResetForTests() {
  instance_ = nullptr;
  _activeBonusSpriteIndex = 0;
  _currentMultiplier = 1;
}

void GLMSpinBonusManager::Awake() { instance_ = this; }

void GLMSpinBonusManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void GLMSpinBonusManager::SetMultiplier() {
  SetCurrentMultiplier(GLMMultiplierWeights::ReturnMultiplier());
  // A picked multiplier above 1 replaces the weighted draw; otherwise the draw stands.
  if (const GLMPick* pick = GLMPick::_instance(); pick && pick->PickedMultiplier() > 1)
    SetCurrentMultiplier(pick->PickedMultiplier());
  // The first reel never carries the main segment.
  if (BonusActive()) _activeBonusSpriteIndex = engine::Random::Range(1, std::max(2, ReelsOfFirstHand()));
}

void GLMSpinBonusManager::EnterDealState() {
  _currentMultiplier = 1;
  if (GLMSpinBonusAnimationManager* animation = GLMSpinBonusAnimationManager::Instance()) animation->EnterDealState();
}

void GLMSpinBonusManager::EnterRollUpState() {
  if (GLMSpinBonusAnimationManager* animation = GLMSpinBonusAnimationManager::Instance()) animation->EnterRollUpState();
}

int GLMSpinBonusManager::ConvertMultiplierToIndex(int multiplier) {
  const auto found = std::find(Multipliers.begin(), Multipliers.end(), multiplier);
  if (found == Multipliers.end()) {
    LogManager::LogError("No index for multiplier: " + std::to_string(multiplier));
    return 0;
  }
  return static_cast<int>(found - Multipliers.begin());
}

// With the main segment on reel 2, reels 0 and 1 take sprite 0, reel 2 takes sprite 1 and later
// reels take sprite 2, so all three entries must exist.
std::shared_ptr<const engine::Sprite> GLMSpinBonusManager::ReturnBonusSprite(int reelIndex) const {
  if (reelIndex < _activeBonusSpriteIndex) return bonusSegmentSprites[0];
  return reelIndex == _activeBonusSpriteIndex ? bonusSegmentSprites[1] : bonusSegmentSprites[2];
}
