#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/main_thread_dispatcher.h"
#include "engine/routine.h"

namespace engine {

template <typename T>
class TaskCompletionSource;

// The result of work that finishes later, possibly on another thread. Copies share one result.
// Completion is safe from any thread; continuations run on the main thread, in the frame
// after completion, through the MainThreadDispatcher. Inside a Routine, `co_await task`
// checks once per frame and answers the result (or rethrows the failure).
template <typename T>
class Task {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  struct State {
    std::mutex mutex;
    std::condition_variable completed;
    std::atomic<bool> done{false};
    std::optional<Stored> value;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
  };

public:
  using ResultRef = std::conditional_t<std::is_void_v<T>, void, const Stored&>;

  // An empty task: never completes.
  Task() = default;

  bool Valid() const { return static_cast<bool>(state_); }
  bool IsCompleted() const { return state_ && state_->done.load(std::memory_order_acquire); }
  bool IsFaulted() const { return IsCompleted() && state_->error != nullptr; }
  std::exception_ptr Exception() const { return IsCompleted() ? state_->error : nullptr; }

  // Blocks until completion. Never call it on the main thread for a task that needs a later
  // frame to finish (it would wait for a frame that cannot come); await it in a Routine.
  void Wait() const {
    std::unique_lock lock(state_->mutex);
    state_->completed.wait(lock, [this] { return state_->done.load(std::memory_order_acquire); });
  }

  // Waits, then answers the result or rethrows the stored exception.
  ResultRef Result() const {
    Wait();
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

  // `continuation(task)` runs on the main thread in the frame after completion
  // (the next frame when the task is already complete).
  void ContinueWith(std::function<void(const Task&)> continuation) const {
    Task self = *this;
    auto queued = [self, continuation = std::move(continuation)] {
      MainThreadDispatcher::Instance().Enqueue([self, continuation] { continuation(self); });
    };
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->done.load(std::memory_order_acquire)) {
        state_->continuations.push_back(std::move(queued));
        return;
      }
    }
    queued();
  }

  // `callback()` runs on the thread that completes the task (at once when it is already
  // complete). Keep it short and thread-safe; use ContinueWith to touch game state.
  void OnCompletedAnyThread(std::function<void()> callback) const {
    {
      std::lock_guard lock(state_->mutex);
      if (!state_->done.load(std::memory_order_acquire)) {
        state_->continuations.push_back(std::move(callback));
        return;
      }
    }
    callback();
  }

  // Runs work on a new worker thread; the task completes with its result or its exception.
  template <typename F>
  static Task Run(F work) {
    TaskCompletionSource<T> source;
    Task task = source.GetTask();
    std::thread([source, work = std::move(work)]() mutable { source.SetFrom(work); }).detach();
    return task;
  }

  static Task FromResult(Stored value) requires(!std::is_void_v<T>) {
    TaskCompletionSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
  }
  static Task CompletedTask() requires std::is_void_v<T> {
    TaskCompletionSource<T> source;
    source.SetResult();
    return source.GetTask();
  }
  static Task FromException(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(error));
    return source.GetTask();
  }

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(Routine::Handle self) const {
    auto state = state_;
    SuspendRoutine(self, WaitState{WaitState::Kind::Predicate, 0.0, [state] {
                                     return state && state->done.load(std::memory_order_acquire);
                                   }});
  }
  T await_resume() const {
    if (state_->error) std::rethrow_exception(state_->error);
    if constexpr (!std::is_void_v<T>) return *state_->value;
  }

private:
  friend class TaskCompletionSource<T>;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // Completes once; later calls answer false and change nothing.
  bool Complete(std::optional<Stored> value, std::exception_ptr error) {
    std::vector<std::function<void()>> continuations;
    {
      std::lock_guard lock(state_->mutex);
      if (state_->done.load(std::memory_order_relaxed)) return false;
      state_->value = std::move(value);
      state_->error = std::move(error);
      state_->done.store(true, std::memory_order_release);
      continuations.swap(state_->continuations);
    }
    state_->completed.notify_all();
    for (auto& continuation : continuations) continuation();
    return true;
  }

  std::shared_ptr<State> state_;
};

// The producer side of a Task. Copies complete the same task. SetResult and SetException
// answer false when the task was already complete (the first completion holds).
template <typename T>
class TaskCompletionSource {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
  TaskCompletionSource() : task_(std::make_shared<typename Task<T>::State>()) {}

  Task<T> GetTask() const { return task_; }

  bool SetResult(Stored value) requires(!std::is_void_v<T>) {
    return task_.Complete(std::move(value), nullptr);
  }
  bool SetResult() requires std::is_void_v<T> { return task_.Complete(Stored{}, nullptr); }
  bool SetException(std::exception_ptr error) {
    if (!error) error = std::make_exception_ptr(std::runtime_error("task failed"));
    return task_.Complete(std::nullopt, std::move(error));
  }
  // Runs work here and completes with its result, or with what it throws.
  template <typename F>
  bool SetFrom(F& work) {
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        return SetResult();
      } else {
        return SetResult(work());
      }
    } catch (...) {
      return SetException(std::current_exception());
    }
  }

private:
  Task<T> task_;
};

// A task of convert(result) once `task` completes, convert running on the main thread as a
// continuation does. A failure of the task, or what convert throws, passes on. Result T is
// what convert returns.
namespace detail {
template <typename From, typename Convert>
struct ThenResult {
  using type = std::invoke_result_t<Convert, const From&>;
};
template <typename Convert>
struct ThenResult<void, Convert> {
  using type = std::invoke_result_t<Convert>;
};
}  // namespace detail

template <typename From, typename Convert>
auto Then(const Task<From>& task, Convert convert) {
  using T = typename detail::ThenResult<From, Convert>::type;
  TaskCompletionSource<T> result;
  task.ContinueWith([result, convert](const Task<From>& ended) mutable {
    if (ended.IsFaulted()) {
      result.SetException(ended.Exception());
      return;
    }
    auto work = [&]() -> T {
      if constexpr (std::is_void_v<From>) {
        return convert();
      } else {
        return convert(ended.Result());
      }
    };
    result.SetFrom(work);
  });
  return result.GetTask();
}

}  // namespace engine
