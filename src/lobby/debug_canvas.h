#pragma once

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// A version label with a flashing development-build warning. It removes its own object in the
// frame it starts, so it never stays on screen; what it sets up in that start ends with it.
class DebugCanvas : public engine::Component {
public:
  static constexpr int FlashToggles = 5;

  engine::Text* versionNumber = nullptr;
  engine::SceneObject* developmentBuildWarning = nullptr;
  float waitForOneSecond = 1.0f;
  engine::RoutineHandle flashRoutine;

  void Start() override;
  void OnDisable() override;

private:
  engine::Routine Flash();
  void OnGameMenuStateChanged(bool open);
  void StopFlash();

  engine::Subscription gameMenu_;
};
