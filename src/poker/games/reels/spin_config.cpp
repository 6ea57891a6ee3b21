/*
 * Maintains the shared default: the last eligible config to awake wins, and only that one clears
 * the pointer.
 */
#include "poker/games/reels/spin_config.h"

#include "engine/scene_object.h"
#include "poker/games/reels/spin_hand.h"

void SpinConfig::Awake() {
  if (!GetComponent<SpinHand>()) default_ = this;
}

void SpinConfig::OnDestroy() {
  if (default_ == this) default_ = nullptr;
}
