/*
 * Checks both wait handles by starting a routine that awaits one and stepping the engine frame by
 * frame. The locals the routines write to show whether they have gone on, and Reset is checked for
 * the flag it clears and the value it keeps.
 */
#include "services/gameserver/typed_enumerator_callback.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"

namespace {

using TypedEnumeratorCallbackTest = engine::EngineTest;

TEST_F(TypedEnumeratorCallbackTest, AWaitStaysPendingUntilAResultIsSet) {
  const auto callback = std::make_shared<Contest::TypedEnumeratorCallback<bool>>();
  bool resumed = false;
  bool seen = false;
  // Everything reaches the routine as a parameter, not a capture: parameters are copied into the
  // coroutine's frame, while captures would die with this temporary lambda. The two references
  // still need the test's locals to outlive the routine.
  engine::Engine::Instance().StartRoutine([](std::shared_ptr<Contest::TypedEnumeratorCallback<bool>> wait, bool& done,
                                             bool& result) -> engine::Routine {
    engine::Until answered = Contest::TypedEnumeratorCallback<bool>::Wait(wait);
    co_await answered;
    result = wait->Result();
    done = true;
  }(callback, resumed, seen));
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_FALSE(resumed);
  callback->SetResult(true);
  Step();
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(seen);
  callback->Reset();
  EXPECT_FALSE(callback->HasResult());
  EXPECT_TRUE(callback->Result());
}

}  // namespace

namespace {

TEST_F(TypedEnumeratorCallbackTest, TheUntypedWaitGoesOnOnceSetAndWaitsAgainAfterAReset) {
  const auto callback = std::make_shared<Contest::EnumeratorCallback>();
  int resumed = 0;
  const auto waitOnce = [](std::shared_ptr<Contest::EnumeratorCallback> wait, int& count) -> engine::Routine {
    engine::Until answered = Contest::EnumeratorCallback::Wait(wait);
    co_await answered;
    ++count;
  };
  engine::Engine::Instance().StartRoutine(waitOnce(callback, resumed));
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(resumed, 0);
  callback->SetResult();
  Step();
  EXPECT_EQ(resumed, 1);
  callback->Reset();
  // The first routine has already finished, so a second one is started on the same handle; the
  // count staying at 1 shows that it is waiting.
  engine::Engine::Instance().StartRoutine(waitOnce(callback, resumed));
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(resumed, 1) << "a reset handle waits again";
}

}  // namespace
