#include "poker/round/game_camera.h"

#include "engine/screen.h"

void GameCamera::OnEnable() {
  if (!main_) main_ = this;
}

void GameCamera::OnDisable() {
  if (main_ == this) main_ = nullptr;
}

engine::Vector2 GameCamera::WorldToScreenPoint(engine::Vector3 world) const {
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  const float scale = orthographicSize > 0 ? height / (2 * orthographicSize) : 0;
  return {(world.x - position.x) * scale + width / 2, (world.y - position.y) * scale + height / 2};
}
