/*
 * Makes the config enabled last the current one.
 */
#include "shell/game_config.h"

void GameConfig::OnEnable() { instance_ = this; }

void GameConfig::OnDisable() {
  // If the next config was enabled before this one is disabled, the newer one stays current.
  if (instance_ == this) instance_ = nullptr;
}
