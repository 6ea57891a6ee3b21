#include "shell/async_helper.h"

#include <thread>

engine::Task<void> AsyncHelper::WaitUntil(std::function<bool()> predicate, int freq) {
  const auto interval = std::chrono::milliseconds(freq > 0 ? freq : 1);
  return engine::Task<void>::Run([predicate = std::move(predicate), interval] {
    while (!predicate()) std::this_thread::sleep_for(interval);
  });
}

void AsyncHelper::StartDeadline(engine::TaskCompletionSource<void> source, std::chrono::milliseconds timeout,
                                engine::CancellationToken token) {
  // The deadline runs out on its own thread even when the task wins; it then changes nothing.
  std::thread([source, timeout, token = std::move(token)]() mutable {
    const bool cancelled = token.WaitFor(timeout);
    if (cancelled)
      source.SetException(std::make_exception_ptr(engine::TaskCanceledError()));
    else
      source.SetException(std::make_exception_ptr(engine::TimeoutError()));
  }).detach();
}
