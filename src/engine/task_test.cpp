/*
 * Exercises Task, TaskCompletionSource and Then from both ends: a producer completes a source, and
 * the test reads the outcome through Result, a continuation or a Routine. Step, from the fixture,
 * drives the frames that queued continuations and awaiting routines need, so checks placed before
 * a Step show that nothing ran early.
 */
#include "engine/task.h"

#include "engine/engine_test_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

class TaskTest : public EngineTest {};

TEST_F(TaskTest, CompletionSourceCompletesOnceAndResultRethrowsAFailure) {
  TaskCompletionSource<int> source;
  Task<int> task = source.GetTask();
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_TRUE(source.SetResult(7));
  // The second completion answers false and its exception is dropped, so the value 7 stands and
  // the task is not faulted.
  EXPECT_FALSE(source.SetException(std::make_exception_ptr(std::runtime_error("late"))));
  EXPECT_EQ(task.Result(), 7);
  EXPECT_FALSE(task.IsFaulted());

  Task<void> failed = Task<void>::FromException(std::make_exception_ptr(std::runtime_error("no")));
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST_F(TaskTest, ContinuationRunsOnTheMainThreadInTheNextFrame) {
  const std::thread::id mainThread = std::this_thread::get_id();
  Task<std::string> task = Task<std::string>::Run([] { return std::string("dealt"); });
  // Once Wait returns, ContinueWith takes its already-complete path. That path still goes through
  // the dispatcher, so seen stays empty until Step.
  task.Wait();

  std::string seen;
  std::thread::id ranOn;
  task.ContinueWith([&](const Task<std::string>& done) {
    seen = done.Result();
    ranOn = std::this_thread::get_id();
  });
  EXPECT_TRUE(seen.empty());
  Step();
  EXPECT_EQ(seen, "dealt");
  EXPECT_EQ(ranOn, mainThread);
}

// The tasks are taken by value so the coroutine holds its own copies; trace is a bare pointer and
// must outlive the routine.
Routine AwaitTasks(Task<int> value, Task<void> failing, std::string* trace) {
  const int got = co_await value;
  *trace += "got " + std::to_string(got);
  try {
    co_await failing;
  } catch (const std::runtime_error& error) {
    *trace += std::string(", caught ") + error.what();
  }
}

TEST_F(TaskTest, RoutineAwaitsATaskByPollingEachFrame) {
  TaskCompletionSource<int> value;
  TaskCompletionSource<void> failing;
  std::string trace;
  Engine::Instance().StartRoutine(AwaitTasks(value.GetTask(), failing.GetTask(), &trace));
  Step();
  EXPECT_TRUE(trace.empty());
  // Completes from another thread; join puts the result in place before the next Step polls it.
  std::thread([value]() mutable { value.SetResult(42); }).join();
  Step();
  EXPECT_EQ(trace, "got 42");
  failing.SetException(std::make_exception_ptr(std::runtime_error("offline")));
  Step();
  EXPECT_EQ(trace, "got 42, caught offline");
}

TEST_F(TaskTest, ThenConvertsAResultAndPassesFailuresOn) {
  TaskCompletionSource<int> source;
  const Task<std::string> converted = Then(source.GetTask(), [](const int& value) { return std::to_string(value * 2); });
  const Task<int> throwing = Then(converted, [](const std::string& text) -> int { throw std::runtime_error(text); });
  TaskCompletionSource<void> failing;
  const Task<void> passedOn = Then(failing.GetTask(), [] {});
  source.SetResult(21);
  failing.SetException(std::make_exception_ptr(std::runtime_error("offline")));
  // Each link needs its own dispatch: the first convert turns 21 into "42", and only that
  // completion queues the second, which throws.
  for (int i = 0; i < 3; ++i) Step();
  EXPECT_EQ(converted.Result(), "42");
  ASSERT_TRUE(throwing.IsFaulted());
  EXPECT_THROW(throwing.Result(), std::runtime_error);
  EXPECT_TRUE(passedOn.IsFaulted());
}

}  // namespace
}  // namespace engine
