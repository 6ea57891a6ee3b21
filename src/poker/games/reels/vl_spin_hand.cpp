/*
 * Supplies a reel hand's line multipliers from the queue on the same object; without a queue the
 * list is empty.
 */
#include "poker/games/reels/vl_spin_hand.h"

#include "engine/scene_object.h"
#include "poker/games/multihand/vl_multiplier_queue.h"

void VLSpinHand::Awake() {
  SpinHand::Awake();
  _multiplierQueue = GetComponent<VLMultiplierQueue>();
}

std::vector<int> VLSpinHand::GetMultipliers() const {
  if (!_multiplierQueue) return {};
  // Held in a local so that both iterators below belong to the same vector.
  const std::vector<std::int32_t> current = _multiplierQueue->GetMultipliers();
  return {current.begin(), current.end()};
}
