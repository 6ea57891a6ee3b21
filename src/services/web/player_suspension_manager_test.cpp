/*
 * Checks which source decides a suspension, what each decision leaves in the settings, and how
 * long an answer stays cached. Remote lists are set directly as activated values, and time passes
 * only when a test steps the engine, so the 900-second waits cost no real time.
 */
#include "services/web/player_suspension_manager.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/stored_settings.h"
#include "platform/device_info.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/persistence.h"

namespace {

class PlayerSuspensionManagerTest : public engine::EngineTest {
protected:
  // Fixes the two ids that lists can name: "device-9" for the device and "77" for the
  // installation.
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    PlayerSuspensionManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    platform::DeviceInfo::SetUniqueDeviceIdentifierForTests("device-9");
    engine::StoredSettings::SetString(Persistence::UserIdKey, "77");
  }
  void TearDown() override {
    PlayerSuspensionManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    platform::DeviceInfo::SetUniqueDeviceIdentifierForTests(std::nullopt);
    EngineTest::TearDown();
  }
  // Steps whole seconds of real time in one-second frames.
  static void Wait(int seconds) {
    for (int i = 0; i < seconds; ++i) Step(1.0f);
  }
};

TEST_F(PlayerSuspensionManagerTest, ListsDecideBeforeTheStoredFlag) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> remote;
    std::optional<int> stored;
    bool suspended;
    std::optional<int> storedAfter;
  };
  // Each row gives the remote lists, the flag before, the expected answer and the flag expected
  // after. An empty storedAfter means the key must be gone, not merely 0. The row with "DEVICE-9"
  // and "78" shows that neither a different case nor a near number matches.
  const std::vector<Case> cases{
      {"nothing anywhere", {}, std::nullopt, false, std::nullopt},
      {"stored 0", {}, 0, false, 0},
      {"stored 1", {}, 1, true, 1},
      {"suspend list names the installation", {{"suspend_list", R"(["5","77"])"}}, std::nullopt, true, 1},
      {"suspend list names the device", {{"suspend_list", R"(["device-9"])"}}, std::nullopt, true, 1},
      {"both lists: lifted", {{"suspend_list", R"(["77"])"}, {"unsuspend_list", R"(["77"])"}}, 1, false, std::nullopt},
      {"device in both lists: lifted and the flag deleted",
       {{"suspend_list", R"(["device-9"])"}, {"unsuspend_list", R"(["device-9"])"}}, 1, false, std::nullopt},
      {"other ids only", {{"suspend_list", R"(["78","DEVICE-9"])"}}, std::nullopt, false, std::nullopt},
      {"an unreadable list names nobody", {{"suspend_list", "[77"}}, std::nullopt, false, std::nullopt},
      {"a removed entry leaves the stored flag", {{"suspend_list", "[]"}}, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSuspensionManager::ResetForTests();
    // The previous row may have stored or deleted the flag, so each row starts without one and
    // sets only its own.
    engine::StoredSettings::DeleteKey(PlayerSuspensionManager::SuspendKey);
    if (c.stored) engine::StoredSettings::SetInt(PlayerSuspensionManager::SuspendKey, *c.stored);
    RemoteConfigManager::SetActivatedValues(c.remote);
    EXPECT_EQ(PlayerSuspensionManager::IsSuspended(false), c.suspended);
    EXPECT_EQ(engine::StoredSettings::HasKey(PlayerSuspensionManager::SuspendKey), c.storedAfter.has_value());
    if (c.storedAfter) {
      EXPECT_EQ(engine::StoredSettings::GetInt(PlayerSuspensionManager::SuspendKey), *c.storedAfter);
    }
  }
}

// The list holds one blank entry, which a plain comparison would match to the blank device id.
TEST_F(PlayerSuspensionManagerTest, AnEmptyDeviceIdOrUserIdMatchesNoEmptyEntry) {
  platform::DeviceInfo::SetUniqueDeviceIdentifierForTests("");
  engine::StoredSettings::DeleteKey(Persistence::UserIdKey);
  RemoteConfigManager::SetActivatedValues({{"suspend_list", R"([""])"}});
  // UserData makes a user id when none is stored; only an empty device id is left to test here.
  EXPECT_FALSE(PlayerSuspensionManager::CheckSuspendList());
}

TEST_F(PlayerSuspensionManagerTest, TheCachedAnswerStandsUntilTheTimerClearsIt) {
  RemoteConfigManager::SetActivatedValues({{"suspend_list", R"(["77"])"}});
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(true));
  // The lists now say the opposite, so the next answers show whether the cache or a fresh
  // evaluation spoke.
  RemoteConfigManager::SetActivatedValues({{"unsuspend_list", R"(["77"])"}});
  // At 899 s the cached true still stands; two more seconds pass the 900 s mark and empty the
  // cache, and the next call reads the new list.
  Wait(899);
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(true));
  Wait(2);
  EXPECT_FALSE(PlayerSuspensionManager::HasCachedAnswer());
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(true));
}

TEST_F(PlayerSuspensionManagerTest, ASuspensionCachedBetweenEvaluationsIsClearedByTheRepeatingTimer) {
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(false));
  // The first timer round ends at 900 s with the cache cleared. The suspension cached at 901 s
  // starts no timer, so only the second round, due at 1800 s, can clear it before the check at
  // 1801 s.
  Wait(901);
  PlayerSuspensionManager::SuspendAccount();
  EXPECT_TRUE(PlayerSuspensionManager::HasCachedAnswer());
  Wait(900);
  EXPECT_FALSE(PlayerSuspensionManager::HasCachedAnswer());
}

TEST_F(PlayerSuspensionManagerTest, FreshEvaluationsRestartTheOneTimer) {
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(false));
  Wait(600);
  // Five evaluations in a row would leave six timers if each one added its own.
  for (int i = 0; i < 5; ++i) PlayerSuspensionManager::IsSuspended(false);
  Step();
  EXPECT_EQ(PlayerSuspensionManager::RunningCacheTimers(), 1);
  // Restarted at the last evaluation: 600 s on, the first timer's 900 s have passed, the new one's not.
  Wait(600);
  EXPECT_TRUE(PlayerSuspensionManager::HasCachedAnswer());
  // Now 901 s after the last evaluation, so the restarted timer has fired.
  Wait(301);
  EXPECT_FALSE(PlayerSuspensionManager::HasCachedAnswer());
}

TEST_F(PlayerSuspensionManagerTest, SuspendingAndLiftingAreStoredAndCached) {
  PlayerSuspensionManager::SuspendAccount();
  EXPECT_EQ(engine::StoredSettings::GetInt(PlayerSuspensionManager::SuspendKey), 1);
  // A cached answer is enough here; no list is set, so a fresh evaluation would have agreed
  // through the stored flag.
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(true));
  PlayerSuspensionManager::UnsuspendAccount();
  // Lifting removes the key instead of storing 0, so later evaluations find no flag at all.
  EXPECT_FALSE(engine::StoredSettings::HasKey(PlayerSuspensionManager::SuspendKey));
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(true));
}

}  // namespace
