/*
 * Checks the three outcomes of signing out: nothing stored, a complete guest pair, and a guest id
 * without its secret. Ids are checked in the stored settings and secrets in the secret store,
 * because the sign-out changes both.
 */
#include "services/gameserver/game_service_manager.h"

#include <gtest/gtest.h>

#include "engine/stored_settings.h"
#include "services/web/persistence.h"

namespace {

using engine::StoredSettings;

class GameServiceManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    StoredSettings::UseInMemory();
    // Persistence is shared by the whole process, so it is reset before and after each test to
    // keep secrets from leaking into the next.
    Persistence::ResetForTests();
  }
  void TearDown() override { Persistence::ResetForTests(); }
};

TEST_F(GameServiceManagerTest, SignOutOnAFreshInstallationCreatesNoKeys) {
  GameServiceManager::SignOut();
  for (const char* key : {GameServiceManager::FacebookAccountLinkedKey, GameServiceManager::GoogleAccountLinkedKey,
                          GameServiceManager::PlayerIdKey, GameServiceManager::GuestIdKey}) {
    EXPECT_FALSE(StoredSettings::HasKey(key)) << key;
  }
  // The secret lives outside the settings, so the key loop above cannot cover it.
  EXPECT_FALSE(Persistence::Secrets().Get(GameServiceManager::PlayerSecretKey));
}

TEST_F(GameServiceManagerTest, SignOutGoesBackToTheGuestPair) {
  StoredSettings::SetInt(GameServiceManager::FacebookAccountLinkedKey, 1);
  StoredSettings::SetInt(GameServiceManager::GoogleAccountLinkedKey, 1);
  StoredSettings::SetString(GameServiceManager::PlayerIdKey, "player");
  StoredSettings::SetString(GameServiceManager::GuestIdKey, "guest");
  Persistence::Secrets().Set(GameServiceManager::PlayerSecretKey, "player-secret");
  // With both guest halves present, the player's id and secret must be overwritten, not deleted.
  Persistence::Secrets().Set(GameServiceManager::GuestSecretKey, "guest-secret");

  GameServiceManager::SignOut();
  EXPECT_FALSE(StoredSettings::HasKey(GameServiceManager::FacebookAccountLinkedKey));
  EXPECT_FALSE(StoredSettings::HasKey(GameServiceManager::GoogleAccountLinkedKey));
  EXPECT_EQ(StoredSettings::GetString(GameServiceManager::PlayerIdKey), "guest");
  EXPECT_EQ(Persistence::Secrets().Get(GameServiceManager::PlayerSecretKey), "guest-secret");
}

TEST_F(GameServiceManagerTest, SignOutWithoutTheGuestsSecretDropsThePlayerPair) {
  StoredSettings::SetString(GameServiceManager::PlayerIdKey, "player");
  StoredSettings::SetString(GameServiceManager::GuestIdKey, "guest");
  // No guest secret is set here, so the guest id alone must not become the player id; it would be
  // left with a secret that belongs to another id.
  Persistence::Secrets().Set(GameServiceManager::PlayerSecretKey, "player-secret");

  GameServiceManager::SignOut();
  EXPECT_FALSE(StoredSettings::HasKey(GameServiceManager::PlayerIdKey));
  EXPECT_FALSE(Persistence::Secrets().Get(GameServiceManager::PlayerSecretKey));
}

}  // namespace
