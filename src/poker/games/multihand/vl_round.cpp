#include "poker/games/multihand/vl_round.h"

#include "engine/scene_object.h"
#include "poker/games/multihand/vl_multiplier_queue.h"

void VLHand::Awake() {
  Hands::Hand::Awake();
  queue_ = GetComponent<VLMultiplierQueue>();
}

std::int32_t VLHand::GetMultiplier(bool isBetMax) const {
  const BetManager* bets = BetManager::_instance();
  if (!isBetMax || !queue_ || !bets || !bets->IsBetMax()) return 1;
  const auto& multipliers = queue_->Multipliers();
  return multipliers.empty() ? 1 : multipliers.front();
}

void VLHandBetManager::Initialise() {
  // Initialised first, so the bet change it raises already counts as the maximum and the
  // screen's first round queues.
  Initialised = true;
  SetBetMax();
}

void VLHandBetManager::SetBetMax() {
  HandsBet = NumHands();
  BetPerHand = maximumBetPerHand;
  BonusBetPerHand = maximumBonusBetPerHand;
  UpdateBets();
}
