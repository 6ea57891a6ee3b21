#pragma once

// Internal to the engine library: the frame loop's state shared by its source files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/lifetime.h"
#include "engine/routine.h"

namespace engine {

class Component;
class SceneObject;

struct RoutineRuntime {
  Routine::Handle root;
  Routine::Handle current;  // the innermost routine of the tree, the one to resume
  WaitState wait;
  std::int64_t waitFrame = 0;  // frame in which the wait began
  Component* owner = nullptr;  // nullptr for free routines
  std::string name;
  bool isInvoke = false;  // timed calls: cancelled by CancelInvoke, not by StopRoutine(name)
  bool executing = false;
  bool stopped = false;
  bool finished = false;

  ~RoutineRuntime();
  bool Alive() const { return !stopped && !finished; }
};

struct Engine::Impl {
  bool quitRequested = false;
  std::vector<std::shared_ptr<RoutineRuntime>> routines;  // in start order
  bool routinesDirty = false;

  std::vector<Component*> components;  // awoken components, in Awake order; nullptr = gone
  std::vector<Component*> pendingStart;
  bool componentsDirty = false;

  std::vector<Weak<SceneObject>> pendingDestroy;
  std::vector<Weak<Component>> pendingComponentDestroy;

  FramePhase layoutPass;
  FramePhase presentPass;

  std::unique_ptr<SceneManager> scenes;
  Scene* persistent = nullptr;  // owned by scenes

  RoutineHandle Start(Routine routine, Component* owner, std::string name, bool isInvoke);
  void Resume(RoutineRuntime& runtime);
  void StopWhere(Component* owner, const std::string* name, bool invokes);
  void RunRoutines(bool endOfFrame);
  void CompactRoutines();
  void CompactComponents();
  void RunStarts();
  void RunDestroys();
  void DestroyAllRoutines();
};

Engine::Impl& EngineImpl();

// Lifecycle transitions shared by objects, components and scenes.
class Lifecycle {
public:
  // Brings the component's Awake / OnEnable / OnDisable in line with its object's state.
  static void Refresh(Component& component);
  static void RefreshSubtree(SceneObject& object);
  // Runs a component callback, logging an exception with the object's name instead of throwing.
  template <typename F>
  static void Guard(Component& component, const char* what, F&& callback) {
    try {
      callback();
    } catch (...) {
      LogCallbackException(component, what);
    }
  }
  static void LogCallbackException(const Component& component, const char* what);
  // OnDisable (when enabled) and OnDestroy of every component in the subtree.
  static void TearDown(SceneObject& object);
  // The same for one component, which its object then deletes.
  static void TearDown(Component& component);
  static bool IsLive(const SceneObject& object);
};

}  // namespace engine
