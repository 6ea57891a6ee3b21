#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Unsubscribes its handler when destroyed or reset. Movable, not copyable.
class Subscription {
public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription();
  void Reset();
  bool Active() const { return static_cast<bool>(cancel_); }

private:
  std::function<void()> cancel_;
};

namespace detail {

// What every event keeps whatever its arguments: the handlers, their lock and their count. It lives
// out of line, so the hundreds of files that subscribe and raise share one copy of it.
class HandlerList {
public:
  struct Entry {
    bool alive = true;
  };
  using Call = void (*)(Entry& entry, void* context);

  HandlerList();
  ~HandlerList();
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;

  Subscription Add(std::shared_ptr<Entry> entry);
  // Calls `call` for each handler alive at its turn, on a snapshot taken under the lock.
  void RaiseEach(Call call, void* context) const;
  bool HasSubscribers() const { return count_->load(std::memory_order_acquire) > 0; }
  void Clear();

private:
  struct State;
  std::shared_ptr<State> state_;
  // state_'s count of handlers, readable without the lock.
  const std::atomic<std::size_t>* count_;
};

}  // namespace detail

// Multicast event. A raise works on a snapshot of the handlers, so handlers may subscribe and
// unsubscribe while it runs; a handler removed during a raise is not called after its removal.
// Subscribing and raising are safe from any thread; handlers run on the raising thread.
template <typename... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    return handlers_.Add(std::make_shared<Entry>(std::move(handler)));
  }

  void Raise(Args... args) const {
    // Most raises have no handler; they need neither the lock nor a snapshot.
    if (!handlers_.HasSubscribers()) return;
    auto call = [&](detail::HandlerList::Entry& entry) { static_cast<Entry&>(entry).handler(args...); };
    handlers_.RaiseEach(&Invoke<decltype(call)>, &call);
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

  bool HasSubscribers() const { return handlers_.HasSubscribers(); }
  void Clear() { handlers_.Clear(); }

private:
  struct Entry : detail::HandlerList::Entry {
    explicit Entry(Handler function) : handler(std::move(function)) {}
    Handler handler;
  };
  template <typename Call>
  static void Invoke(detail::HandlerList::Entry& entry, void* call) {
    (*static_cast<Call*>(call))(entry);
  }
  detail::HandlerList handlers_;
};

}  // namespace engine
