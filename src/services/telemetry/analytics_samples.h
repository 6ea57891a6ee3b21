#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"

namespace engine {
class Prefab;
class SceneObject;
}  // namespace engine

// Developer samples of the analytics facade, for test scenes.

// Starts the facade with a test tag and sends each sample event with fixed values.
class GameExampleTestDialog : public engine::Component {
public:
  static constexpr const char* TestTag = "sample";

  void Start() override;
  void LogLevelUp();
  void LogAchievement();
  void LogDoubleUpGame();
  void LogDialogShow();
  void LogPokerGame();
  void LogKenoGame();
  // The first five in a row.
  void LogAllEvents();
};

// Starts the facade with the key a test scene gives it, empty unless set.
class MerrovakTestScript : public engine::Component {
public:
  std::string sdkKey;

  void Start() override;
  void LogLevelUp();
};

struct EventCountInfo {
  std::string eventName;
  int sessionEventCount = 0;
  int allTimeCount = 0;
};

// One button per operation of the facade, each calling its operation with default values and
// writing the parameter types to the log. The counts are never raised.
class MerrovakEventTestDialog : public engine::Component {
public:
  std::map<std::string, EventCountInfo> eventMap;
  std::vector<EventCountInfo> eventList;
  std::shared_ptr<const engine::Prefab> testButtonTemplate;
  engine::SceneObject* gridArea = nullptr;

  void Start() override;
  void MyAction();

private:
  std::vector<engine::Subscription> clicks_;
};
