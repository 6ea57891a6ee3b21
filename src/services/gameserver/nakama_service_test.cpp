/*
 * Checks the order of initialisation callbacks and what a logout leaves in the secure store,
 * without talking to a server. Work meant for the main thread waits in the dispatcher until
 * RunMainThread, so the tests can look at the state before and after it.
 */
#include "services/gameserver/nakama_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main_thread_dispatcher.h"
#include "services/web/persistence.h"

namespace {

class NakamaServiceTest : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // The service, the store and the dispatcher are shared by the whole process, so they are cleared
  // on both sides of a test.
  static void Reset() {
    NakamaService::ResetForTests();
    Persistence::ResetForTests();
    engine::MainThreadDispatcher::Instance().Reset();
  }
  static void RunMainThread() { engine::MainThreadDispatcher::Instance().RunPending(); }
};

TEST_F(NakamaServiceTest, CallbacksWaitForInitialisationThenRunAtOnce) {
  std::vector<std::string> calls;
  NakamaService::CallWhenInitialised([&] { calls.push_back("first"); });
  NakamaService::CallWhenInitialised({});
  NakamaService::Init();
  NakamaService::CallWhenInitialised([&] {
    calls.push_back("second");
    NakamaService::CallWhenInitialised([&] { calls.push_back("nested"); });
  });
  EXPECT_FALSE(NakamaService::IsInitialised());
  EXPECT_TRUE(calls.empty());

  RunMainThread();
  EXPECT_TRUE(NakamaService::IsInitialised());
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "nested"}));

  // The second completion returns early and repeats no callback, which is why "late" is the fourth
  // entry and not a later one.
  NakamaService::Init();
  RunMainThread();
  NakamaService::CallWhenInitialised([&] { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late");
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(NakamaServiceTest, LogOutDropsThePlayersCredentialsButKeepsTheGuestId) {
  auto& secrets = Persistence::Secrets();
  for (const char* key : {NakamaService::AuthTokenKey, NakamaService::RefreshTokenKey, NakamaService::UserKey,
                          NakamaService::AnonUserKey}) {
    secrets.Set(key, "value");
  }
  bool calledBack = false;
  // No Init has run, so there is no client and the guest login ends with an empty result; the
  // callback still has to come.
  NakamaService::LogOut(true, [&] { calledBack = true; });
  EXPECT_FALSE(secrets.Get(NakamaService::AuthTokenKey));
  EXPECT_FALSE(secrets.Get(NakamaService::RefreshTokenKey));
  EXPECT_FALSE(secrets.Get(NakamaService::UserKey));
  EXPECT_EQ(secrets.Get(NakamaService::AnonUserKey), "value");
  EXPECT_FALSE(calledBack) << "after a guest login the callback comes on the main thread";
  RunMainThread();
  EXPECT_TRUE(calledBack);

  bool atOnce = false;
  NakamaService::LogOut(false, [&] { atOnce = true; });
  EXPECT_TRUE(atOnce);
}

}  // namespace
