#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// A resumable routine stepped by the frame loop (C++20 coroutine).
//   Routine Deal() { co_await Seconds(0.2f); co_await Other(); }
// Waits: NextFrame, Seconds (scaled game time), RealSeconds, EndOfFrame (after the layout pass),
// Until(pred), While(pred), and co_await of another Routine (runs it to its end).
// Routines resume within a frame in the order they were started.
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

  // Awaiting a routine runs it as a child: the parent resumes when the child ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume();

private:
  Handle handle_;
};

// What a suspended routine waits for.
struct WaitState {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Predicate };
  Kind kind = Kind::None;
  double until = 0.0;               // for ScaledTime / RealTime: the clock value to reach
  std::function<bool()> ready;      // for Predicate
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

  std::coroutine_handle<promise_type> parent;  // who awaits this routine
  RoutineRuntime* runtime = nullptr;           // shared by the whole tree
  std::exception_ptr exception;
};

// Handle for StopRoutine; empty when nothing was started.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRuntime> runtime) : runtime_(std::move(runtime)) {}
  bool Running() const;
  void Stop() const;

private:
  std::weak_ptr<RoutineRuntime> runtime_;
};

// Awaitables. Each suspends the routine until its condition holds, checked once per frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
  void await_resume() const noexcept {}
};
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
  void await_resume() const noexcept {}
};
struct Seconds {
  explicit Seconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
  void await_resume() const noexcept {}
};
struct RealSeconds {
  explicit RealSeconds(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
  void await_resume() const noexcept {}
};
// Resumes in the first frame in which pred() is true (checked first in the next frame).
struct Until {
  explicit Until(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
  void await_resume() const noexcept {}
};
// Resumes in the first frame in which pred() is false.
struct While {
  explicit While(std::function<bool()> p) : pred(std::move(p)) {}
  std::function<bool()> pred;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> self) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
