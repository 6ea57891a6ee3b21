#include "engine/main_thread_dispatcher.h"

#include <exception>
#include <string>

#include "engine/log.h"

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Instance() {
  // Never destroyed: worker threads may still queue work while the process exits.
  static MainThreadDispatcher* dispatcher = new MainThreadDispatcher();
  return *dispatcher;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
}

void MainThreadDispatcher::RunPending() {
  // Take the batch and let go of the lock, so actions may queue more without deadlock.
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (const std::exception& error) {
      Log::Exception(std::string("Exception in a main-thread action: ") + error.what());
    } catch (...) {
      Log::Exception("Exception in a main-thread action");
    }
  }
}

std::size_t MainThreadDispatcher::PendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void MainThreadDispatcher::Reset() {
  std::deque<std::function<void()>> dropped;
  std::lock_guard lock(mutex_);
  dropped.swap(queue_);
}

}  // namespace engine
