/*
 * Carries out a component's enabling, destruction, routines and timed calls, mostly by handing
 * work to the engine's shared lists. Timed calls are routines too, marked by a flag, so stopping
 * routines and cancelling invokes reach separate sets. Starting either kind needs an active,
 * enabled component and sets ownsRoutines_, without which the stop and cancel methods do nothing.
 */
#include "engine/component.h"

#include <algorithm>
#include <exception>

#include "engine/engine_impl.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/time.h"

namespace engine {

Component::Component() = default;

// Only the enabled flag is taken over; the object, registry slot, lifetime and progress flags
// start fresh.
Component::Component(const Component& other) : enabled_(other.enabled_) {}
namespace {

// Waits for a moment of game time, always through the routine phase: a timed call
// never runs inside the call that schedules it.
struct AtTime {
  double until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self) const {
    SuspendRoutine(self, WaitState{WaitState::Kind::ScaledTime, until, {}});
  }
  void await_resume() const noexcept {}
};

// Exceptions end here instead of in the coroutine, so a repeating call that throws once still runs
// at its next time.
void RunInvoked(const std::string& name, const SceneObject& object,
                const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Exception("Exception in invoked '" + name + "' of '" + object.Name() + "': " + error.what());
  } catch (...) {
    Log::Exception("Exception in invoked '" + name + "' of '" + object.Name() + "'");
  }
}

// The name and action are taken by value, so they live in the coroutine frame across its waits.
// The object stays a raw pointer.
Routine InvokeRoutine(std::string name, const SceneObject* object, double delay, double repeat,
                      bool repeating, std::function<void()> action) {
  double next = Time::Now() + std::max(0.0, delay);
  co_await AtTime{next};
  RunInvoked(name, *object, action);
  while (repeating) {
    // A fixed schedule, so the calls do not drift with frame lengths.
    next += repeat;
    co_await AtTime{next};
    RunInvoked(name, *object, action);
  }
}

}  // namespace

Component::~Component() {
  if (ownsRoutines_) {
    auto& impl = EngineImpl();
    // The last argument picks the kind, plain routines and then timed calls; a null name matches
    // every name.
    impl.StopWhere(this, nullptr, false);
    impl.StopWhere(this, nullptr, true);
  }
  if (awoken_) {
    auto& impl = EngineImpl();
    // The slot is cleared only if it still holds this component. It is nulled rather than erased,
    // so the other components' indexes stay right.
    if (registryIndex_ < impl.components.size() && impl.components[registryIndex_] == this) {
      impl.components[registryIndex_] = nullptr;
      impl.componentsDirty = true;
    }
    // A component that has not started may still wait in this list, which would otherwise keep a
    // dangling pointer.
    if (!started_) std::replace(impl.pendingStart.begin(), impl.pendingStart.end(),
                                static_cast<Component*>(this), static_cast<Component*>(nullptr));
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an object there is nothing to refresh, and only the flag changes.
  if (object_) Lifecycle::Refresh(*this);
}

void Component::Destroy() {
  if (destroyPending_ || !object_) return;
  destroyPending_ = true;
  // Queued as a weak handle, so an entry whose component dies before the queue is handled can be
  // recognised.
  EngineImpl().pendingComponentDestroy.push_back(Handle());
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_ && object_->ActiveInHierarchy() && Lifecycle::IsLive(*object_);
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
  if (!IsActiveAndEnabled()) {
    Log::Error("Routine '" + name + "' not started: '" +
               (object_ ? object_->Name() : std::string("?")) + "' is not active and enabled");
    return {};
  }
  // Set before Start, because the routine runs at once up to its first wait and may itself call
  // StopAllRoutines, which needs this flag.
  ownsRoutines_ = true;
  return EngineImpl().Start(std::move(routine), this, std::move(name), false);
}

void Component::StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

void Component::StopRoutine(const std::string& name) {
  if (ownsRoutines_) EngineImpl().StopWhere(this, &name, false);
}

void Component::StopAllRoutines() {
  if (ownsRoutines_) EngineImpl().StopWhere(this, nullptr, false);
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> action) {
  if (!IsActiveAndEnabled()) {
    Log::Error("Invoke '" + name + "' not started: the component is not active and enabled");
    return;
  }
  ownsRoutines_ = true;
  // The name is copied into both arguments rather than moved, since their order of evaluation is
  // not fixed.
  EngineImpl().Start(InvokeRoutine(name, object_, delaySeconds, 0.0, false, std::move(action)),
                     this, name, true);
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> action) {
  // Written as a negation so that NaN is refused along with zero and negative intervals.
  if (!(repeatSeconds > 0.0f)) {
    Log::Error("InvokeRepeating '" + name + "' needs a positive repeat interval");
    return;
  }
  if (!IsActiveAndEnabled()) {
    Log::Error("InvokeRepeating '" + name + "' not started: the component is not active and enabled");
    return;
  }
  ownsRoutines_ = true;
  EngineImpl().Start(
      InvokeRoutine(name, object_, delaySeconds, repeatSeconds, true, std::move(action)), this,
      name, true);
}

void Component::CancelInvoke(const std::string& name) {
  if (ownsRoutines_) EngineImpl().StopWhere(this, &name, true);
}

void Component::CancelInvoke() {
  if (ownsRoutines_) EngineImpl().StopWhere(this, nullptr, true);
}

bool Component::IsInvoking(const std::string& name) const {
  if (!ownsRoutines_) return false;
  // A plain routine of the same name does not count, nor does a timed call that has finished but
  // is still listed.
  for (const auto& runtime : EngineImpl().routines)
    if (runtime->owner == this && runtime->isInvoke && runtime->Alive() && runtime->name == name)
      return true;
  return false;
}

}  // namespace engine
