/*
 * Checks that subscriptions may change while an Event is being raised, and that a Subscription and
 * its Event may end in either order. Handlers append to a list of calls, so each test compares
 * both who was called and in what order.
 */
#include "engine/event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(EventTest, HandlerMayUnsubscribeItselfDuringARaise) {
  Event<int> changed;
  std::vector<std::string> calls;
  std::optional<Subscription> once;
  once = changed.Subscribe([&](int value) {
    calls.push_back("once " + std::to_string(value));
    // Destroys the subscription whose handler is running; the raise must still go on to "always".
    once.reset();
  });
  Subscription always = changed.Subscribe([&](int value) { calls.push_back("always " + std::to_string(value)); });
  changed.Raise(1);
  changed.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"once 1", "always 1", "always 2"}));
}

TEST(EventTest, HandlerRemovedByAnotherDuringARaiseIsNotCalled) {
  Event<> raised;
  std::vector<std::string> calls;
  // Declared before first, whose handler captures it and resets it before its turn comes.
  Subscription second;
  Subscription first = raised.Subscribe([&] {
    calls.push_back("first");
    second.Reset();
  });
  second = raised.Subscribe([&] { calls.push_back("second"); });
  Subscription added;
  Subscription third = raised.Subscribe([&] {
    calls.push_back("third");
    // Joins from the next raise on.
    if (!added.Active()) added = raised.Subscribe([&] { calls.push_back("added"); });
  });
  raised.Raise();
  raised.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "first", "third", "added"}));
}

TEST(EventTest, SubscriptionEndsWithItsOwnerAndOutlivesTheEvent) {
  // Lives outside the block, so it is still held after the event has been destroyed.
  Subscription late;
  {
    Event<> temporary;
    {
      Subscription scoped = temporary.Subscribe([] {});
      EXPECT_TRUE(temporary.HasSubscribers());
    }
    EXPECT_FALSE(temporary.HasSubscribers());
    late = temporary.Subscribe([] {});
  }
  late.Reset();  // the event is gone: nothing to do, nothing to crash
  EXPECT_FALSE(late.Active());
}

}  // namespace
}  // namespace engine
