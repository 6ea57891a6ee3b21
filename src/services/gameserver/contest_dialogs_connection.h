#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/lifetime.h"
#include "engine/routine.h"

namespace engine {
class CanvasGroup;
class Component;
}  // namespace engine

// The in-dialog connection check of the contest and royal-flush club dialogs: covers the dialog,
// waits the latency threshold, pings the web service once and then uncovers it, or leaves the
// failed group showing when the ping failed or was slow. The routines run on the owner. Main
// thread only.
class ContestDialogConnectionHandler {
public:
  engine::CanvasGroup* blockerGroup = nullptr;
  engine::CanvasGroup* handlerGroup = nullptr;
  engine::CanvasGroup* testingGroup = nullptr;
  engine::CanvasGroup* failedGroup = nullptr;
  engine::Component* refMono = nullptr;
  engine::RoutineHandle pingRoutine;

  // The callback gets true when the server answered in time; an owner that is gone counts as
  // passed. A new test starts over.
  void BeginTest(engine::Component* owner, std::function<void(bool)> callback);
  // The same against another connection-test endpoint.
  void BeginTest(engine::Component* owner, std::function<void(bool)> callback, std::string endpoint);
  static void ShowGroup(engine::CanvasGroup* group, bool show);

private:
  engine::Routine Test(engine::Weak<engine::Component> owner, std::function<void(bool)> callback,
                       std::string endpoint, std::shared_ptr<int> run);

  std::shared_ptr<int> run_ = std::make_shared<int>(0);
};
