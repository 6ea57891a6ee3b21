#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// Unsubscribes its handler when destroyed or reset. Movable, not copyable.
class Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }
  void Reset() {
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
  }
  bool Active() const { return static_cast<bool>(cancel_); }

private:
  std::function<void()> cancel_;
};

// Multicast event. A raise works on a snapshot of the handlers, so handlers may subscribe and
// unsubscribe while it runs; a handler removed during a raise is not called after its removal.
// Subscribing and raising are safe from any thread; handlers run on the raising thread.
template <typename... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{std::move(handler), true});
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
      target->alive = false;
      auto& entries = state->entries;
      entries.erase(std::remove(entries.begin(), entries.end(), target), entries.end());
      state->count.store(entries.size(), std::memory_order_release);
    });
  }

  void Raise(Args... args) const {
    // Most raises have no handler; they need neither the lock nor a snapshot.
    if (!HasSubscribers()) return;
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot = state_->entries;
    }
    for (const auto& entry : snapshot)
      if (entry->alive) entry->handler(args...);
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  bool HasSubscribers() const { return state_->count.load(std::memory_order_acquire) > 0; }
  void Clear() {
    std::lock_guard lock(state_->mutex);
    for (auto& entry : state_->entries) entry->alive = false;
    state_->entries.clear();
    state_->count.store(0, std::memory_order_release);
  }

private:
  struct Entry {
    Handler handler;
    bool alive;
  };
  struct State {
    std::mutex mutex;
    std::vector<std::shared_ptr<Entry>> entries;
    // entries.size(), readable without the lock.
    std::atomic<std::size_t> count{0};
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
