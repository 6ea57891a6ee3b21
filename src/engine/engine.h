#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace engine {

class Component;
class Scene;
class SceneManager;
struct RoutineRuntime;

// The frame loop. One frame (Step): queued dispatcher actions, scene loads and unloads,
// pending Starts, Update, routines (in start order), LateUpdate, layout pass, end-of-frame
// waits, deferred destroys, present pass. Tests call Step with a fixed dt; nothing sleeps.
// Main thread only.
class Engine {
public:
  static Engine& Instance();
  // Destroys every scene and object and starts from a clean state (for tests).
  // Also resets Time, the dispatcher and the scenes; leaves one empty active scene.
  static void Reset();

  void Step(float deltaSeconds);

  SceneManager& Scenes();
  // The scene that survives single loads (objects marked DontDestroyOnLoad).
  Scene& PersistentScene();

  // A routine with no owning component (stops only by handle or Reset).
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  // Stops the free routines started under this name.
  void StopRoutine(const std::string& name);

  // Hook run after LateUpdate, before end-of-frame waits: the UI layout pass registers here.
  using FramePhase = std::function<void()>;
  void SetLayoutPass(FramePhase pass);
  // Hook run after the frame is complete: a drawing backend registers here.
  void SetPresentPass(FramePhase pass);

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);

  // Asks the app to end after the current frame: the window and the script runner stop stepping.
  void Quit();
  bool QuitRequested() const;

  ~Engine();

private:
  Engine();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  friend Impl& EngineImpl();
};

}  // namespace engine
