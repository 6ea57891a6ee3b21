/*
 * Passes control along a chain of coroutines that share one RoutineRuntime. Awaiting a Routine
 * links the child to its parent and runs it at once; its end resumes the parent, or marks the
 * runtime finished when there is none. A wait records the suspended coroutine as current, with the
 * frame and the condition to meet.
 */
#include "engine/routine.h"

#include "engine/engine_impl.h"
#include "engine/time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far is destroyed first, since this object owns it.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  promise_type& child = handle_.promise();
  child.parent = parent;
  child.runtime = parent.promise().runtime;
  if (child.runtime) child.runtime->current = handle_;
  return handle_;  // run the child now
}

void Routine::await_resume() {
  // The child's promise kept the exception; rethrowing here raises it at the parent's co_await.
  if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  if (promise.parent) {
    // The child is done and must not be resumed, so current moves back to the parent.
    if (promise.runtime) promise.runtime->current = promise.parent;
    return promise.parent;
  }
  if (promise.runtime) promise.runtime->finished = true;
  // With no parent to go on with, control returns to whoever resumed the routine.
  return std::noop_coroutine();
}

void SuspendRoutine(Routine::Handle self, WaitState wait) {
  RoutineRuntime* runtime = self.promise().runtime;
  if (!runtime) return;
  runtime->current = self;
  runtime->waitFrame = Time::FrameCount();
  runtime->wait = std::move(wait);
}

namespace {

// The plain waits skip the std::function of WaitState: they run once per routine per frame.
void SuspendSimple(Routine::Handle self, WaitState::Kind kind, double until) {
  RoutineRuntime* runtime = self.promise().runtime;
  if (!runtime) return;
  runtime->current = self;
  runtime->waitFrame = Time::FrameCount();
  runtime->wait.kind = kind;
  runtime->wait.until = until;
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle self) const {
  SuspendSimple(self, WaitState::Kind::NextFrame, 0.0);
}

void EndOfFrame::await_suspend(Routine::Handle self) const {
  SuspendSimple(self, WaitState::Kind::EndOfFrame, 0.0);
}

void Seconds::await_suspend(Routine::Handle self) const {
  // Stores a clock value, not a duration: 0.2 seconds awaited at 10.0 waits for 10.2.
  SuspendSimple(self, WaitState::Kind::ScaledTime, Time::Now() + seconds);
}

void RealSeconds::await_suspend(Routine::Handle self) const {
  SuspendSimple(self, WaitState::Kind::RealTime, Time::RealtimeSinceStartup() + seconds);
}

void Until::await_suspend(Routine::Handle self) {
  SuspendRoutine(self, WaitState{WaitState::Kind::Predicate, 0.0, std::move(pred)});
}

void While::await_suspend(Routine::Handle self) {
  // Inverted so that While shares the Predicate kind with Until.
  SuspendRoutine(self, WaitState{WaitState::Kind::Predicate, 0.0,
                                 [pred = std::move(pred)] { return !pred(); }});
}

bool RoutineHandle::Running() const {
  auto runtime = runtime_.lock();
  return runtime && runtime->Alive();
}

void RoutineHandle::Stop() const {
  auto runtime = runtime_.lock();
  if (!runtime || !runtime->Alive()) return;
  runtime->stopped = true;
  EngineImpl().routinesDirty = true;
  // A coroutine must not be destroyed while it runs, so a routine stopping itself only sets the
  // flags. Otherwise root is cleared before destroy, so a Stop made by a destructor in the frame
  // finds nothing to destroy twice.
  if (!runtime->executing && runtime->root) {
    Routine::Handle root = std::exchange(runtime->root, nullptr);
    runtime->current = nullptr;
    root.destroy();
  }
}

}  // namespace engine
