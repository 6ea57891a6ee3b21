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
