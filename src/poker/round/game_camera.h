#pragma once

#include "engine/component.h"
#include "engine/geometry.h"

// The orthographic camera that shows the game area. World units are screen pixels when the
// camera sits at the screen's centre with half the screen height as its size, which is how the
// UI draws today; the desktop backend follows orthographicSize and position when it draws.
class GameCamera : public engine::Component {
public:
  // Half the visible world height.
  float orthographicSize = 540;
  engine::Vector3 position{960, 540, -10};

  // The first enabled camera; none when the screen has no camera.
  static GameCamera* Main() { return main_; }
  void OnEnable() override;
  void OnDisable() override;

  engine::Vector2 WorldToScreenPoint(engine::Vector3 world) const;

private:
  static inline GameCamera* main_ = nullptr;
};
