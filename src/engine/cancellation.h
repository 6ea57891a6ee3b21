#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace engine {

// A task was cancelled through its token.
class TaskCanceledError : public std::runtime_error {
public:
  TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

// A wait ran out of time.
class TimeoutError : public std::runtime_error {
public:
  TimeoutError() : std::runtime_error("The operation has timed out.") {}
};

// A flag that any thread may raise once and any thread may wait on. Copies share the flag;
// a default token is never cancelled.
class CancellationToken {
public:
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state_ && state_->Cancelled(); }
  // Waits up to timeout; answers true when cancellation came first.
  bool WaitFor(std::chrono::milliseconds timeout) const;

private:
  friend class CancellationTokenSource;
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;
    bool Cancelled() {
      std::lock_guard lock(mutex);
      return cancelled;
    }
  };
  explicit CancellationToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
};

class CancellationTokenSource {
public:
  CancellationTokenSource() : state_(std::make_shared<CancellationToken::State>()) {}
  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel();

private:
  std::shared_ptr<CancellationToken::State> state_;
};

inline bool CancellationToken::WaitFor(std::chrono::milliseconds timeout) const {
  if (!state_) {
    std::this_thread::sleep_for(timeout);
    return false;
  }
  std::unique_lock lock(state_->mutex);
  return state_->changed.wait_for(lock, timeout, [this] { return state_->cancelled; });
}

inline void CancellationTokenSource::Cancel() {
  {
    std::lock_guard lock(state_->mutex);
    state_->cancelled = true;
  }
  state_->changed.notify_all();
}

}  // namespace engine
