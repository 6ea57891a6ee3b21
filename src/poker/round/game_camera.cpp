/*
 * Publishes the first enabled camera until that one is disabled.
 */
#include "poker/round/game_camera.h"

void GameCamera::OnEnable() {
  if (!main_) main_ = this;
}

void GameCamera::OnDisable() {
  if (main_ == this) main_ = nullptr;
}
