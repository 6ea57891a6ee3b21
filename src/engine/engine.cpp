/*
 * Runs the frame loop and the lives of routines and components on top of the lists held in
 * Engine::Impl. Engine::Step takes a frame through its phases in a fixed order, and Lifecycle
 * turns changes in object and component state into callbacks. Callbacks may add or end entries
 * while a list is being walked, so loops go by index, dead entries are only marked or nulled, and
 * a dirty flag lets a later compaction remove them. Exceptions from component callbacks and frame
 * hooks are logged, so the rest of the frame still runs.
 */
#include "engine/engine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/clock.h"
#include "engine/component.h"
#include "engine/engine_impl.h"
#include "engine/log.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/time.h"
#include "engine/tween.h"

namespace engine {
namespace {

// Call only from inside a catch block: the bare throw rethrows the exception being handled, and
// with none in flight it ends the program through std::terminate.
std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Serves errors that were stored rather than just caught, such as the one kept in a routine's
// promise. Rethrowing makes the error current again so that DescribeCurrentException can read it.
// The pointer must not be null.
void LogException(const std::string& context, std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (...) {
    Log::Exception(context + ": " + DescribeCurrentException());
  }
}

template <typename F>
void GuardPhase(const char* what, F&& phase) {
  try {
    phase();
  } catch (...) {
    Log::Exception(std::string("Exception in ") + what + ": " + DescribeCurrentException());
  }
}

}  // namespace

// ---- routines ----

RoutineRuntime::~RoutineRuntime() {
  // DestroyFrames nulls root, so this frees only frames that are still held when the last
  // shared_ptr to the runtime goes.
  if (root) root.destroy();
}

namespace {

void DestroyFrames(RoutineRuntime& runtime) {
  // A coroutine frame must not be destroyed while it runs. A routine that stops itself is
  // therefore only marked here, and Resume frees it once control is back.
  if (runtime.executing || !runtime.root) return;
  // Clear first: a destructor inside the frames may stop this routine again.
  Routine::Handle root = std::exchange(runtime.root, nullptr);
  runtime.current = nullptr;
  root.destroy();
}

// Marks the routine before freeing its frames, so a nested stop from a frame's destructor returns
// at the Alive check. The entry stays in the routines list until CompactRoutines, which keeps the
// indexes of a running pass valid.
void StopRuntime(RoutineRuntime& runtime) {
  if (!runtime.Alive()) return;
  runtime.stopped = true;
  EngineImpl().routinesDirty = true;
  DestroyFrames(runtime);
}

// With name "Fade" and an owner on object "Door" this gives "Exception in routine 'Fade' of
// 'Door'"; a free routine without a name gives just the first three words.
std::string RoutineContext(const RoutineRuntime& runtime) {
  std::string context = "Exception in routine";
  if (!runtime.name.empty()) context += " '" + runtime.name + "'";
  if (runtime.owner) context += " of '" + runtime.owner->Object().Name() + "'";
  return context;
}

}  // namespace

// Runs the routine up to its first wait before returning, so it may already be finished when the
// caller gets the handle. An invalid routine gives an empty handle.
RoutineHandle Engine::Impl::Start(Routine routine, Component* owner, std::string name,
                                  bool isInvoke) {
  if (!routine.Valid()) return {};
  auto runtime = std::make_shared<RoutineRuntime>();
  runtime->root = routine.Release();
  runtime->current = runtime->root;
  runtime->owner = owner;
  runtime->name = std::move(name);
  runtime->isInvoke = isInvoke;
  runtime->root.promise().runtime = runtime.get();
  // Listed before the first Resume, so that a stop by name or owner made from inside the routine's
  // own body finds it.
  routines.push_back(runtime);
  Resume(*runtime);
  return RoutineHandle(runtime);
}

void Engine::Impl::Resume(RoutineRuntime& runtime) {
  runtime.executing = true;
  // Cleared before resuming so that None afterwards means the routine suspended without setting a
  // wait of its own.
  runtime.wait.kind = WaitState::Kind::None;
  runtime.current.resume();
  runtime.executing = false;
  if (runtime.finished) {
    // The exception lives in the promise, inside the root frame, so it has to be read before
    // DestroyFrames.
    if (auto error = runtime.root.promise().exception) LogException(RoutineContext(runtime), error);
    routinesDirty = true;
    DestroyFrames(runtime);
  } else if (runtime.stopped) {
    // The routine was stopped while it ran; StopRuntime had to leave the frames alone then, so
    // they are freed now.
    DestroyFrames(runtime);
  } else if (runtime.wait.kind == WaitState::Kind::None) {
    // Suspended on something that is not one of ours: treat it as a frame wait.
    runtime.wait.kind = WaitState::Kind::NextFrame;
    runtime.waitFrame = Time::FrameCount();
  }
}

// A null owner selects the free routines and a null name matches every name. Timed calls and
// ordinary routines are kept apart by invokes, so cancelling one kind leaves the other running.
void Engine::Impl::StopWhere(Component* owner, const std::string* name, bool invokes) {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    RoutineRuntime& runtime = *routines[i];
    if (runtime.owner != owner || runtime.isInvoke != invokes) continue;
    if (name && runtime.name != *name) continue;
    StopRuntime(runtime);
  }
}

namespace {

// The end-of-frame pass wakes only EndOfFrame waits and the normal pass wakes only the others, so
// no wait is eligible in both.
bool IsReady(RoutineRuntime& runtime, bool endOfFrame) {
  const WaitState& wait = runtime.wait;
  if (endOfFrame) return wait.kind == WaitState::Kind::EndOfFrame;
  switch (wait.kind) {
    case WaitState::Kind::None:
    // A wait begun in frame 10 is first ready in frame 11, however many passes frame 10 still has.
    case WaitState::Kind::NextFrame: return Time::FrameCount() > runtime.waitFrame;
    case WaitState::Kind::EndOfFrame: return false;
    case WaitState::Kind::ScaledTime: return Time::Now() >= wait.until;
    case WaitState::Kind::RealTime: return Time::RealtimeSinceStartup() >= wait.until;
    case WaitState::Kind::Predicate:
      try {
        return wait.ready();
      } catch (...) {
        LogException(RoutineContext(runtime) + " (wait condition)", std::current_exception());
        // A condition that throws ends its routine; left alive, it would be asked again on the
        // next pass.
        StopRuntime(runtime);
        return false;
      }
  }
  return false;
}

}  // namespace

void Engine::Impl::RunRoutines(bool endOfFrame) {
  // Routines started during this pass have already run to their first wait.
  const std::size_t count = routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineRuntime& runtime = *routines[i];
    // Alive is asked again after IsReady because the wait condition is user code and may have
    // stopped this very routine.
    if (runtime.Alive() && IsReady(runtime, endOfFrame) && runtime.Alive()) Resume(runtime);
  }
  CompactRoutines();
}

void Engine::Impl::CompactRoutines() {
  if (!routinesDirty) return;
  routinesDirty = false;
  std::erase_if(routines, [](const std::shared_ptr<RoutineRuntime>& runtime) {
    // A stopped routine that is still executing stays listed, because a Resume further up the
    // stack is still using it.
    return !runtime->Alive() && !runtime->executing;
  });
}

void Engine::Impl::DestroyAllRoutines() {
  for (auto& runtime : routines) StopRuntime(*runtime);
  routines.clear();
  routinesDirty = false;
}

// ---- components ----

void Engine::Impl::CompactComponents() {
  if (!componentsDirty) return;
  componentsDirty = false;
  std::erase(components, nullptr);
  // registryIndex_ has to equal the component's position. Removing the gap from [A, null, B] moves
  // B from 2 to 1, so the indexes are rewritten.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->registryIndex_ = i;
}

void Engine::Impl::RunStarts() {
  // Starts queued by a Start run in this same pass.
  for (std::size_t i = 0; i < pendingStart.size(); ++i) {
    Component* component = pendingStart[i];
    // A component that is not enabled keeps its place in the queue and gets its Start in the first
    // later frame that finds it enabled.
    if (!component || !component->enableCalled_) continue;
    // The slot is emptied and started_ set before the call, so Start runs once even if it throws.
    pendingStart[i] = nullptr;
    component->started_ = true;
    Lifecycle::Guard(*component, "Start", [component] { component->Start(); });
  }
  std::erase(pendingStart, nullptr);
}

// Both loops read the size anew each turn, so destroys queued by a callback into the list being
// walked are handled in the same pass. The handles are weak: an entry whose target has already
// gone is skipped.
void Engine::Impl::RunDestroys() {
  for (std::size_t i = 0; i < pendingComponentDestroy.size(); ++i) {
    // Copy: OnDestroy may queue more.
    Weak<Component> handle = pendingComponentDestroy[i];
    Component* component = handle.Get();
    if (!component) continue;
    Lifecycle::TearDown(*component);
    // Teardown may have destroyed the object, and with it the component.
    if (handle) component->object_->RemoveComponent(*component);
  }
  pendingComponentDestroy.clear();
  for (std::size_t i = 0; i < pendingDestroy.size(); ++i) {
    // Copy: DestroyNow may queue more.
    Weak<SceneObject> handle = pendingDestroy[i];
    if (SceneObject* object = handle.Get()) object->DestroyNow();
  }
  pendingDestroy.clear();
}

void Lifecycle::LogCallbackException(const Component& component, const char* what) {
  const std::string name = component.object_ ? component.object_->Name() : std::string("?");
  Log::Exception(std::string("Exception in ") + what + " of '" + name +
                 "': " + DescribeCurrentException());
}

bool Lifecycle::IsLive(const SceneObject& object) {
  return object.scene_ && object.scene_->live_;
}

// Safe to repeat: it compares the wanted state with awoken_ and enableCalled_ and calls back only
// on a difference. Each flag is set before its callback, so a nested Refresh from user code does
// not send the same callback twice.
void Lifecycle::Refresh(Component& component) {
  SceneObject& object = *component.object_;
  if (!IsLive(object) || !object.activeInHierarchy_) {
    // OnDisable is sent only to answer an earlier OnEnable; a component that never got that far
    // leaves silently.
    if (component.enableCalled_) {
      component.enableCalled_ = false;
      Guard(component, "OnDisable", [&] { component.OnDisable(); });
      if (component.ownsRoutines_) component.StopAllRoutines(), component.CancelInvoke();
    }
    return;
  }
  if (!component.awoken_) {
    component.awoken_ = true;
    auto& impl = EngineImpl();
    // The index is taken before the push: with 5 components registered, the new one gets index 5.
    // A disabled component is also registered and queued here, since Awake depends only on its
    // object being active.
    component.registryIndex_ = impl.components.size();
    impl.components.push_back(&component);
    impl.pendingStart.push_back(&component);
    Guard(component, "Awake", [&] { component.Awake(); });
    Refresh(component);  // Awake may have changed the object or the component
    return;
  }
  if (component.enabled_ && !component.enableCalled_) {
    component.enableCalled_ = true;
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
  } else if (!component.enabled_ && component.enableCalled_) {
    component.enableCalled_ = false;
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
    if (component.ownsRoutines_) component.StopAllRoutines(), component.CancelInvoke();
  }
}

// The parent's activeInHierarchy_ must already be right, as it is read and not recomputed. An
// object with activeSelf_ true under an inactive parent comes out inactive, and so does everything
// below it.
void Lifecycle::RefreshSubtree(SceneObject& object) {
  object.activeInHierarchy_ =
      object.activeSelf_ && (object.parent_ ? object.parent_->activeInHierarchy_ : true);
  for (std::size_t i = 0; i < object.components_.size(); ++i) Refresh(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) RefreshSubtree(*object.children_[i]);
}

// Sends the final callbacks from the top of the subtree down but deletes nothing; that is left to
// the caller.
void Lifecycle::TearDown(SceneObject& object) {
  object.destroyPending_ = true;
  for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
  TweenManager::EndTweensOn(&object);
}

void Lifecycle::TearDown(Component& component) {
  component.destroyPending_ = true;
  if (component.enableCalled_) {
    component.enableCalled_ = false;
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
  }
  // Done whether or not the component was enabled, and before OnDestroy, so that its routines and
  // timed calls have ended by then.
  if (component.ownsRoutines_) component.StopAllRoutines(), component.CancelInvoke();
  // A component that never had Awake gets no OnDestroy either.
  if (component.awoken_) Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
  // After OnDestroy, which may still finish its own tweens.
  TweenManager::EndTweensOn(&component);
}

// ---- the engine ----

Engine::Engine() : impl_(std::make_unique<Impl>()) {
  impl_->scenes = std::make_unique<SceneManager>();
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the public header only
// declares that type.
Engine::~Engine() = default;

Engine& Engine::Instance() {
  // Never destroyed: components may still be torn down during static destruction.
  static Engine* engine = new Engine();
  return *engine;
}

Engine::Impl& EngineImpl() { return *Engine::Instance().impl_; }

// The order matters: routines end while their owners still exist, and the scenes go before the
// component lists because teardown callbacks still use them. Those callbacks can queue new work,
// which is why the routines and both destroy queues are cleared a second time.
void Engine::Reset() {
  Impl& impl = EngineImpl();
  impl.DestroyAllRoutines();
  impl.pendingDestroy.clear();
  impl.pendingComponentDestroy.clear();
  impl.layoutPass = nullptr;
  impl.presentPass = nullptr;
  impl.scenes.reset();  // tears down every object
  impl.DestroyAllRoutines();  // any started by OnDisable / OnDestroy
  impl.components.clear();
  impl.pendingStart.clear();
  impl.pendingDestroy.clear();
  impl.pendingComponentDestroy.clear();
  impl.componentsDirty = false;
  Time::Reset();
  MainThreadDispatcher::Instance().Reset();
  Clock::Reset();
  impl.quitRequested = false;
  impl.scenes = std::make_unique<SceneManager>();
}

void Engine::Quit() { impl_->quitRequested = true; }
bool Engine::QuitRequested() const { return impl_->quitRequested; }

void Engine::Step(float deltaSeconds) {
  Impl& impl = *impl_;
  // Time moves first, so all phases below see the same frame number.
  Time::Advance(deltaSeconds);
  MainThreadDispatcher::Instance().RunPending();
  GuardPhase("scene loading", [&] { impl.scenes->ProcessPending(); });
  // Comes after scene loading and before Update, so enabled components of a scene loaded this
  // frame get Start ahead of their first Update.
  impl.RunStarts();

  // The count is fixed before the loop. If 5 components are registered and an Update awakens a
  // sixth, the loop still ends at index 4; LateUpdate does reach the sixth but skips it, as its
  // started_ is false until the next RunStarts.
  const std::size_t updating = impl.components.size();
  for (std::size_t i = 0; i < updating; ++i) {
    Component* component = impl.components[i];
    if (component && component->started_ && component->enableCalled_)
      Lifecycle::Guard(*component, "Update", [component] { component->Update(); });
  }
  impl.RunRoutines(false);
  const std::size_t lateUpdating = impl.components.size();
  for (std::size_t i = 0; i < lateUpdating; ++i) {
    Component* component = impl.components[i];
    if (component && component->started_ && component->enableCalled_)
      Lifecycle::Guard(*component, "LateUpdate", [component] { component->LateUpdate(); });
  }
  // Copies: a hook may replace itself while it runs.
  if (FramePhase layout = impl.layoutPass) GuardPhase("the layout pass", layout);
  // Wakes the end-of-frame waits after the layout pass, so those routines see its results.
  impl.RunRoutines(true);
  // Destroys wait until the frame's updates and routines are over, so objects queued earlier in
  // the frame stay valid for them. Compaction follows because no loop over the components is
  // running by then.
  impl.RunDestroys();
  impl.CompactComponents();
  if (FramePhase present = impl.presentPass) GuardPhase("the present pass", present);
}

SceneManager& Engine::Scenes() { return *impl_->scenes; }

Scene& Engine::PersistentScene() { return impl_->scenes->PersistentScene(); }

RoutineHandle Engine::StartRoutine(Routine routine, std::string name) {
  return impl_->Start(std::move(routine), nullptr, std::move(name), false);
}

// The null owner limits this to free routines; a component's routine of the same name keeps
// running.
void Engine::StopRoutine(const std::string& name) { impl_->StopWhere(nullptr, &name, false); }

void Engine::SetLayoutPass(FramePhase pass) { impl_->layoutPass = std::move(pass); }

void Engine::SetPresentPass(FramePhase pass) { impl_->presentPass = std::move(pass); }

void Engine::SendApplicationPause(bool paused) {
  const std::size_t count = impl_->components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = impl_->components[i];
    // Only enableCalled_ is checked, not started_ as in Step, so a component can get this call
    // before its Start.
    if (component && component->enableCalled_)
      Lifecycle::Guard(*component, "OnApplicationPause",
                       [&] { component->OnApplicationPause(paused); });
  }
}

void Engine::SendApplicationFocus(bool focused) {
  const std::size_t count = impl_->components.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = impl_->components[i];
    if (component && component->enableCalled_)
      Lifecycle::Guard(*component, "OnApplicationFocus",
                       [&] { component->OnApplicationFocus(focused); });
  }
}

}  // namespace engine
