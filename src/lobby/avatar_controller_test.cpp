/*
 * Exercises the avatar controller on in-memory settings, first with an empty catalogue and then
 * with free and priced avatars. Because the controller's state is static, the fixture resets it
 * around each test. The second test also simulates a restart to prove that unlocks come back from
 * the settings.
 */
#include "lobby/avatar_controller.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"

namespace {

class AvatarControllerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    AvatarController::ResetForTests();
  }
  void TearDown() override {
    // Drops the static instance pointer and callbacks, which would otherwise carry over into the
    // next test.
    AvatarController::ResetForTests();
    EngineTest::TearDown();
  }
  static AvatarController& Make() { return engine::CreateObject("Avatars").AddComponent<AvatarController>(); }
};

TEST_F(AvatarControllerTest, WithTheSwitchOffTheCatalogueIsEmptyAndQueuedActionsRunOnceAtCreation) {
  static_assert(!AvatarController::HasAvatars);
  int ran = 0;
  // Queued because no controller exists yet: the count stays 0 until Make, whereas the action
  // passed after it runs inside the call.
  AvatarController::CallWhenInitialised([&ran] { ++ran; });
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(AvatarController::AvatarIsUnlocked("fox"));
  Make();
  EXPECT_EQ(ran, 1);
  AvatarController::CallWhenInitialised([&ran] { ++ran; });
  EXPECT_EQ(ran, 2);
  EXPECT_TRUE(AvatarController::GetAllAvatarData().empty());
  EXPECT_FALSE(AvatarController::AvatarIsUnlocked("fox"));
}

TEST_F(AvatarControllerTest, APricedAvatarIsUnlockedOnceStoredInOrderAndStillAfterARestart) {
  const auto load = [] {
    AvatarController& controller = Make();
    controller.OnAvatarDataLoaded({"fox", nullptr, 0});
    controller.OnAvatarDataLoaded({"owl", nullptr, 100});
    controller.OnAvatarDataLoaded({"elk", nullptr, 50});
  };
  load();
  EXPECT_TRUE(AvatarController::AvatarIsUnlocked("fox"));
  EXPECT_FALSE(AvatarController::AvatarIsUnlocked("owl"));
  AvatarController::UnlockAvatar("elk");
  AvatarController::UnlockAvatar("owl");
  // The repeated key and the unknown one must both leave the stored text as it is.
  AvatarController::UnlockAvatar("owl");
  AvatarController::UnlockAvatar("not-in-catalogue");
  EXPECT_EQ(engine::StoredSettings::GetString(AvatarController::avatarPlayerPrefsKey), "elk,owl");

  // Stands in for a restart: with the cached list gone, the next query has to read the settings
  // again.
  engine::Engine::Reset();
  AvatarController::ResetForTests();
  load();
  EXPECT_TRUE(AvatarController::AvatarIsUnlocked("owl"));
  EXPECT_TRUE(AvatarController::AvatarIsUnlocked("elk"));
  ASSERT_EQ(AvatarController::GetAllAvatarData().size(), 3u);
  // The catalogue follows load order, so elk is third here although it was unlocked first.
  EXPECT_EQ(AvatarController::GetAllAvatarData()[2]->Key, "elk");
}

}  // namespace
