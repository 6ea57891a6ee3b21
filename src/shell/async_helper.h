#pragma once

#include <chrono>
#include <functional>
#include <type_traits>

#include "engine/cancellation.h"
#include "engine/main_thread_dispatcher.h"
#include "engine/task.h"

// Moves work to the main thread and back, polls a condition off the main thread, and puts a time
// limit on a task.
class AsyncHelper {
public:
  // Runs function on the main thread at the dispatcher's next turn, never inside this call, even
  // on the main thread: await the task there, never block on it. The task fails with whatever the
  // function throws. Any thread.
  template <typename F>
  static auto CallOnMainThread(F function) -> engine::Task<std::invoke_result_t<F>> {
    using T = std::invoke_result_t<F>;
    engine::TaskCompletionSource<T> source;
    engine::MainThreadDispatcher::Instance().Enqueue(
        [source, function = std::move(function)]() mutable { source.SetFrom(function); });
    return source.GetTask();
  }

  // Completes once predicate is true, testing it every freq milliseconds on a worker thread (so it
  // may only read flags that are safe across threads); fails when the predicate throws.
  static engine::Task<void> WaitUntil(std::function<bool()> predicate, int freq = 25);

  // Completes normally when task ends first, whatever its outcome (read task itself for that);
  // fails with TaskCanceledError when token is cancelled first, else with TimeoutError once timeout
  // has passed. Any thread.
  template <typename T>
  static engine::Task<void> TimeoutAfterAsync(const engine::Task<T>& task, std::chrono::milliseconds timeout,
                                              engine::CancellationToken token = {}) {
    engine::TaskCompletionSource<void> source;
    task.OnCompletedAnyThread([source]() mutable { source.SetResult(); });
    StartDeadline(source, timeout, std::move(token));
    return source.GetTask();
  }

private:
  static void StartDeadline(engine::TaskCompletionSource<void> source, std::chrono::milliseconds timeout,
                            engine::CancellationToken token);
};
