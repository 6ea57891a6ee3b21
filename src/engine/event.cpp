/*
 * Keeps the handlers behind Event and the Subscription objects that remove them. Add returns a
 * Subscription whose cancel function holds only weak pointers, so it may outlive the event and
 * then does nothing. Raising copies the list under the lock and calls the handlers after releasing
 * it.
 */
#include "engine/event.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace engine {

Subscription::Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}

// A moved-from std::function has an unspecified value, so the source is emptied explicitly to keep
// it from cancelling too.
Subscription::Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    cancel_ = std::exchange(other.cancel_, nullptr);
  }
  return *this;
}

Subscription::~Subscription() { Reset(); }

void Subscription::Reset() {
  // cancel_ is emptied before the call, so a nested or repeated Reset finds nothing to do.
  if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
}

namespace detail {

struct HandlerList::State {
  std::mutex mutex;
  std::vector<std::shared_ptr<Entry>> entries;
  std::atomic<std::size_t> count{0};
};

HandlerList::HandlerList() : state_(std::make_shared<State>()), count_(&state_->count) {}

HandlerList::~HandlerList() = default;

Subscription HandlerList::Add(std::shared_ptr<Entry> entry) {
  {
    std::lock_guard lock(state_->mutex);
    state_->entries.push_back(entry);
    state_->count.store(state_->entries.size(), std::memory_order_release);
  }
  std::weak_ptr<State> weakState = state_;
  std::weak_ptr<Entry> weakEntry = entry;
  return Subscription([weakState, weakEntry] {
    auto state = weakState.lock();
    auto target = weakEntry.lock();
    if (!state || !target) return;
    std::lock_guard lock(state->mutex);
    // A raise under way walks its own copy of the list, so erasing the entry would not stop it;
    // this flag does.
    target->alive = false;
    auto& entries = state->entries;
    entries.erase(std::remove(entries.begin(), entries.end(), target), entries.end());
    state->count.store(entries.size(), std::memory_order_release);
  });
}

void HandlerList::RaiseEach(Call call, void* context) const {
  std::vector<std::shared_ptr<Entry>> snapshot;
  {
    std::lock_guard lock(state_->mutex);
    // The mutex is not recursive, so a handler that subscribes would deadlock if called under it.
    snapshot = state_->entries;
  }
  for (const auto& entry : snapshot)
    if (entry->alive) call(*entry, context);
}

void HandlerList::Clear() {
  std::lock_guard lock(state_->mutex);
  for (auto& entry : state_->entries) entry->alive = false;
  state_->entries.clear();
  state_->count.store(0, std::memory_order_release);
}

}  // namespace detail
}  // namespace engine
