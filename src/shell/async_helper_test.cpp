#include "shell/async_helper.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/engine_test_fixture.h"
#include "shell/coroutiner.h"

namespace {

using namespace std::chrono_literals;

class AsyncHelperTest : public engine::EngineTest {
protected:
  static void Frame() { engine::Engine::Instance().Step(0.02f); }
};

TEST_F(AsyncHelperTest, CallOnMainThreadRunsAtTheNextTurnAndCarriesResultOrFailure) {
  bool ran = false;
  engine::Task<int> answer = AsyncHelper::CallOnMainThread([&] {
    ran = true;
    return 42;
  });
  engine::Task<int> failing = AsyncHelper::CallOnMainThread([]() -> int { throw std::logic_error("boom"); });
  EXPECT_FALSE(ran);
  Frame();
  ASSERT_TRUE(answer.IsCompleted());
  EXPECT_EQ(answer.Result(), 42);
  ASSERT_TRUE(failing.IsFaulted());
  EXPECT_THROW(failing.Result(), std::logic_error);
}

TEST_F(AsyncHelperTest, CallsFromTenWorkerThreadsEachRunOnceOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  std::atomic<int> onMain = 0;
  std::vector<engine::Task<void>> tasks;
  std::mutex mutex;
  std::vector<std::thread> workers;
  for (int i = 0; i < 10; ++i)
    workers.emplace_back([&] {
      auto task = AsyncHelper::CallOnMainThread([&] { onMain += std::this_thread::get_id() == mainThread; });
      std::lock_guard lock(mutex);
      tasks.push_back(task);
    });
  for (auto& worker : workers) worker.join();
  Frame();
  EXPECT_EQ(onMain, 10);
  for (const auto& task : tasks) EXPECT_TRUE(task.IsCompleted());
}

TEST_F(AsyncHelperTest, WaitUntilEndsWhenThePredicateHoldsAndFailsWhenItThrows) {
  EXPECT_NO_THROW(AsyncHelper::WaitUntil([] { return true; }).Result());
  std::atomic<bool> flag = false;
  engine::Task<void> waiting = AsyncHelper::WaitUntil([&] { return flag.load(); }, 1);
  std::this_thread::sleep_for(5ms);
  EXPECT_FALSE(waiting.IsCompleted());
  flag = true;
  EXPECT_NO_THROW(waiting.Result());
  EXPECT_THROW(AsyncHelper::WaitUntil([]() -> bool { throw std::runtime_error("bad"); }).Result(),
               std::runtime_error);
}

TEST_F(AsyncHelperTest, TimeoutAfterAsyncEndsWellWhenTheTaskEndsFirstEvenByFailing) {
  engine::TaskCompletionSource<int> work;
  engine::Task<void> guarded = AsyncHelper::TimeoutAfterAsync(work.GetTask(), 10s);
  EXPECT_FALSE(guarded.IsCompleted());
  work.SetException(std::make_exception_ptr(std::runtime_error("task failed first")));
  ASSERT_TRUE(guarded.IsCompleted());
  EXPECT_FALSE(guarded.IsFaulted());
}

TEST_F(AsyncHelperTest, TimeoutAfterAsyncFailsWithTimeoutOrCancellation) {
  engine::TaskCompletionSource<int> never;
  EXPECT_THROW(AsyncHelper::TimeoutAfterAsync(never.GetTask(), 5ms).Result(), engine::TimeoutError);

  engine::CancellationTokenSource cancel;
  engine::Task<void> guarded = AsyncHelper::TimeoutAfterAsync(never.GetTask(), 10s, cancel.Token());
  cancel.Cancel();
  EXPECT_THROW(guarded.Result(), engine::TaskCanceledError);
}

engine::Routine TwoFrames(int& steps) {
  ++steps;
  co_await engine::NextFrame();
  ++steps;
}

TEST_F(AsyncHelperTest, CoroutinerCompletesAFrameAfterTheRoutineAndRemovesItsHost) {
  int steps = 0;
  auto response = Coroutiner::StartCoroutine(TwoFrames(steps));
  ASSERT_NE(response->routineHandler.Get(), nullptr);
  EXPECT_EQ(response->routineHandler.Get()->Name(), "Coroutiner");
  EXPECT_EQ(steps, 1);
  Frame();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(response->isComplete);
  Frame();
  EXPECT_TRUE(response->isComplete);
  Frame();
  EXPECT_EQ(response->routineHandler.Get(), nullptr);
}

TEST_F(AsyncHelperTest, EndOfFrameCallbackRunsAfterTheFrameWork) {
  bool called = false;
  UtilityInstance::Utility_WaitForEndOfFrame([&] { called = true; });
  EXPECT_FALSE(called);
  Frame();
  EXPECT_TRUE(called);
  EXPECT_EQ(&UtilityInstance::Instance(), &UtilityInstance::Instance());
}

}  // namespace
