#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"

namespace engine {
class SceneObject;
}
class State;

// The information panels of the Gorrow screen, shown one at a time while the player picks: after
// the Pick state's first second each panel shows for 2 s with a 2 s gap before it, in turn.
class GorrowBonusInformationDisplay : public engine::Component {
public:
  static constexpr float timeBetweenFlashes = 2.0f;
  static constexpr float waitOneSecond = 1.0f;

  std::vector<engine::SceneObject*> informationDisplays;  // scene data

  bool IsDisplaying() const { return active; }

  void OnEnable() override;
  void OnDisable() override;
  void OnStateBegins(State* state);
  void StartDisplaying();
  void StopDisplaying();
  void EnableAllDisplays(bool on);
  engine::Routine ShowThenHide();
  engine::Routine WaitForOneSecond(std::function<void()> callback);
  // The next panel, advanced on each read.
  int ActiveObjectIndex();

private:
  engine::RoutineHandle displayRoutine, startRoutine_;
  bool active = false;
  int activeObjectIndex = 0;
  engine::Subscription state_;
};
