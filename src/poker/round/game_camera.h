#pragma once

#include "engine/camera.h"

// The orthographic camera that shows the game area. World units are screen pixels when the
// camera sits at the screen's centre with half the screen height as its size, which is how the
// UI draws today; the desktop backend follows orthographicSize and position when it draws.
class GameCamera : public engine::Camera {
public:
  // The first enabled camera; none when the screen has no camera.
  static GameCamera* Main() { return main_; }
  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return CloneAs<GameCamera>(); }

private:
  static inline GameCamera* main_ = nullptr;
};
