/*
 * Checks the main-thread queue by adding actions, then running frames with Step and looking at
 * what ran. Covered are order across threads, actions that queue more actions, and actions that
 * throw.
 */
#include "engine/main_thread_dispatcher.h"

#include "engine/engine_test_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/task.h"

namespace engine {
namespace {

class MainThreadDispatcherTest : public EngineTest {};

TEST_F(MainThreadDispatcherTest, ActionsFromFourThreadsRunNextFrameEachInItsThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // t is captured by value because the loop changes it while the threads run. The worker only
    // queues; the push into seen happens inside Step, on one thread, so seen needs no lock.
    threads.emplace_back([t, &seen] {
      for (int i = 0; i < kPerThread; ++i)
        MainThreadDispatcher::Instance().Enqueue([t, i, &seen] { seen[t].push_back(i); });
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& values : seen) EXPECT_TRUE(values.empty());  // nothing runs before a frame

  Step();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST_F(MainThreadDispatcherTest, ActionQueuedDuringTheDrainWaitsForTheNextFrame) {
  std::vector<int> order;
  auto& dispatcher = MainThreadDispatcher::Instance();
  // Queues itself again each time: must neither loop nor deadlock.
  std::function<void()> again = [&] {
    order.push_back(static_cast<int>(order.size()));
    dispatcher.Enqueue(again);
  };
  dispatcher.Enqueue(again);
  Step();
  // One run per frame: the first Step pushes 0 and queues the action again, the second pushes 1
  // and leaves one pending.
  EXPECT_EQ(order.size(), 1u);
  Step();
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(dispatcher.PendingCount(), 1u);
  // The action still queued refers to locals of this test, so it has to be dropped before they go
  // out of scope.
  Engine::Reset();
  EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheNextStillRuns) {
  LogCapture log;
  bool ran = false;
  MainThreadDispatcher::Instance().Enqueue([] { throw std::runtime_error("lost"); });
  MainThreadDispatcher::Instance().Enqueue([&] { ran = true; });
  Step();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(log.Contains(LogLevel::Exception, "lost"));
}

}  // namespace
}  // namespace engine
