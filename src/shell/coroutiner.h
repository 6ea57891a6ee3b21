#pragma once

#include <atomic>
#include <memory>

#include "engine/component.h"
#include "engine/lifetime.h"
#include "engine/routine.h"

class CoroutinerInstance;

// Runs a routine on a throw-away object that survives scene changes, so the routine goes on after
// the component that asked for it is disabled or destroyed. Main thread only.
class Coroutiner {
public:
  struct Response {
    engine::RoutineHandle routine;
    engine::Weak<engine::SceneObject> routineHandler;
    // Set one frame after the routine has ended; readable from any thread.
    std::atomic<bool> isComplete{false};
  };

  static std::shared_ptr<Response> StartCoroutine(engine::Routine routine);
};

// The component on the host object; it marks the object to survive scene changes.
class CoroutinerInstance : public engine::Component {
public:
  void Awake() override;
  // Runs routine to its end, waits one frame, marks response complete and destroys the host.
  engine::Routine DestroyWhenComplete(engine::Routine routine);
  void ProcessWork(engine::Routine routine, std::shared_ptr<Coroutiner::Response> response);

  std::shared_ptr<Coroutiner::Response> response;
};

// A lazily made single object for end-of-frame callbacks.
class UtilityInstance : public engine::Component {
public:
  static UtilityInstance& Instance();
  // Calls callback at the end of the current frame (after layout and drawing).
  static void Utility_WaitForEndOfFrame(std::function<void()> callback = {});
  engine::Routine WaitForEndOfFrame(std::function<void()> callback);

private:
  static inline engine::Weak<engine::Component> instance_;
};
