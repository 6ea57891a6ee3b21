#pragma once

#include "engine/component.h"

namespace engine {
class SceneObject;
}

// The trainer's verdict light: at most one of the three lamps is shown.
class TrafficLight : public engine::Component {
public:
  // Scene data, not owned; any may be missing.
  engine::SceneObject* red = nullptr;
  engine::SceneObject* yellow = nullptr;
  engine::SceneObject* green = nullptr;

  void Reset();
  void SetRed();
  void SetYellow();
  void SetGreen();
};
