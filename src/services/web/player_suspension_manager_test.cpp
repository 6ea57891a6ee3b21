#include "services/web/player_suspension_manager.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/persistence.h"

namespace {

class PlayerSuspensionManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    engine::Log::SetConsoleEnabled(false);
    PlayerSuspensionManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    engine::StoredSettings::SetString(Persistence::UserIdKey, "77");
  }
  void TearDown() override {
    PlayerSuspensionManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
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
  const std::vector<Case> cases{
      {"nothing anywhere", {}, std::nullopt, false, std::nullopt},
      {"stored 0", {}, 0, false, 0},
      {"stored 1", {}, 1, true, 1},
      {"suspend list", {{"suspend_list", R"(["5","77"])"}}, std::nullopt, true, 1},
      {"both lists: lifted", {{"suspend_list", R"(["77"])"}, {"unsuspend_list", R"(["77"])"}}, 1, false, std::nullopt},
      {"other ids only", {{"suspend_list", R"(["78"])"}}, std::nullopt, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerSuspensionManager::ResetForTests();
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

TEST_F(PlayerSuspensionManagerTest, TheCachedAnswerStandsUntilAFreshCheck) {
  RemoteConfigManager::SetActivatedValues({{"suspend_list", R"(["77"])"}});
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(true));
  RemoteConfigManager::SetActivatedValues({{"unsuspend_list", R"(["77"])"}});
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(true));
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(false));
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(true));
}

}  // namespace
