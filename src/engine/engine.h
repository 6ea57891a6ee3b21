#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;
class Scene;
class SceneManager;
struct RoutineRuntime;

// The frame loop. One frame (Step): queued dispatcher actions, pending Awake/Start,
// Update, routines (in start order), LateUpdate, layout pass, end-of-frame waits,
// deferred destroys. Tests call Step with a fixed dt; nothing sleeps.
class Engine {
public:
  static Engine& Instance();
  // Destroys every scene and object and starts from a clean state (for tests).
  static void Reset();

  void Step(float deltaSeconds);

  SceneManager& Scenes();
  // The scene that survives single loads (objects marked DontDestroyOnLoad).
  Scene& PersistentScene();

  // A routine with no owning component (stops only by handle or Reset).
  RoutineHandle StartRoutine(Routine routine, std::string name = {});

  // Hook run after LateUpdate, before end-of-frame waits: the UI layout pass registers here.
  using FramePhase = std::function<void()>;
  void SetLayoutPass(FramePhase pass);
  // Hook run after the frame is complete: a drawing backend registers here.
  void SetPresentPass(FramePhase pass);

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

private:
  Engine();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  friend class Component;
  friend class SceneObject;
  friend class Scene;
  friend struct RoutineRuntime;
  friend Impl& EngineImpl();
};

}  // namespace engine
