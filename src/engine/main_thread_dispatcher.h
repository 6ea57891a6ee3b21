#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace engine {

// A queue of actions that any thread may add to; Engine::Step runs them on the main thread
// at the start of the next frame, in the order they were queued. An action queued while
// the queue runs (by an action, or by another thread) waits for the following frame.
class MainThreadDispatcher {
public:
  static MainThreadDispatcher& Instance();

  // Any thread; returns at once.
  void Enqueue(std::function<void()> action);
  // Main thread (Engine::Step). An action that throws is logged; the next one still runs.
  void RunPending();
  std::size_t PendingCount() const;
  // Drops every queued action (tests).
  void Reset();

private:
  MainThreadDispatcher() = default;
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
};

}  // namespace engine
