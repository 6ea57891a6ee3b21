#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

// A resumable routine stepped by the frame loop (C++20 coroutine).
//   Routine Deal() { co_await Seconds(0.2f); co_await Other(); }
// Waits: NextFrame, Seconds (scaled game time), RealSeconds, EndOfFrame (after the layout pass),
// Until(pred), While(pred), and co_await of another Routine (runs it to its end).
// Routines resume within a frame in the order they were started. A Routine object that is
// never started or awaited does nothing; its body runs only once started or awaited.
class Routine {
public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, nullptr); }

  // Awaiting a routine runs it as a child at once: the parent resumes when the child ends,
  // in the same frame if the child never waits. An exception in the child reaches the parent.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

private:
  Handle handle_;
};

// What a suspended routine waits for.
struct WaitState {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Predicate };
  Kind kind = Kind::None;
  double until = 0.0;           // for ScaledTime / RealTime: the clock value to reach
  std::function<bool()> ready;  // for Predicate: resume when it answers true
};

struct RoutineRuntime;  // the scheduler's record of one running routine tree

struct Routine::promise_type {
  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept;
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }

  Handle parent;                     // who awaits this routine
  RoutineRuntime* runtime = nullptr;  // shared by the whole tree
  std::exception_ptr exception;
};

// Suspends the routine `self` until `wait` is satisfied. For awaitables outside this header.
void SuspendRoutine(Routine::Handle self, WaitState wait);

// Handle for StopRoutine; empty when nothing was started.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRuntime> runtime) : runtime_(std::move(runtime)) {}
  bool Running() const;
  // A routine that stops itself runs on to its next wait and never resumes.
  void Stop() const;

private:
  std::weak_ptr<RoutineRuntime> runtime_;
};

// Awaitables. Each suspends the routine until its condition holds; conditions are checked
// once per frame, in the routine phase (EndOfFrame: after the layout pass).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};
// Scaled game time; a wait of zero or less does not suspend.
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0.0; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};
// Unscaled real time; a wait of zero or less does not suspend.
struct RealSeconds {
  explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0.0; }
  void await_suspend(Routine::Handle self) const;
  void await_resume() const noexcept {}
};
// Goes on at once when pred() is already true, else in the first frame in which it is.
struct Until {
  explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};
// Goes on at once when pred() is already false, else in the first frame in which it is.
struct While {
  explicit While(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const { return !pred(); }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

}  // namespace engine
