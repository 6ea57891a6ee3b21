/*
 * Drives the player summary through sign-in, experience, coin and picture changes and checks the
 * labels, bar and sprites it shows. The fixture assembles the summary under a hidden root and then
 * activates it, so each test starts with a display that has just been enabled. Tests then change a
 * service, raise its event where needed, step frames for tweens and compare the result.
 */
#include "lobby/user_display.h"

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/xp_level_progression.h"
#include "economy/xp_manager.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/slider.h"
#include "engine/sprite.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/profile_picture_test_fixture.h"
#include "shell/credit_counter.h"

namespace {

class UserDisplayTest : public ProfilePictureTest {
protected:
  void TearDown() override {
    XPLevelProgression::ResetForTests();
    ProfilePictureTest::TearDown();
  }

  // Every field of the summary, the placeholder set in the layout.
  UserDisplay& MakeDisplay() {
    engine::SceneObject& root = engine::CreateObject("Summary");
    // Inactive during assembly, because OnEnable captures the placeholder and makes the first
    // update, and both need the fields to be set.
    root.SetActive(false);
    auto& display = root.AddComponent<UserDisplay>();
    const auto label = [&root](const char* name) { return &engine::AddUiChild(root, name).AddComponent<engine::Text>(); };
    display.nameLabel = label("Name");
    display.xpLabel = label("Xp");
    display.levelLabel = label("Level");
    display.userMessage = label("Message");
    engine::SceneObject& picture = engine::AddUiChild(root, "Picture");
    display.profileImage = &picture.AddComponent<engine::Image>();
    display.profileImage->sprite = placeholder;
    engine::SceneObject& bar = engine::AddUiChild(root, "Bar");
    display.XpProgressBar = &bar.AddComponent<engine::Slider>();
    // The display writes per cents, so the slider has to reach 100.
    display.XpProgressBar->maxValue = 100;
    engine::SceneObject& coins = engine::AddUiChild(root, "Coins");
    display.creditCounter = &coins.AddComponent<CreditCounter>();
    display.creditCounter->counter = &coins.AddComponent<engine::Text>();
    root.SetActive(true);
    return display;
  }

  // A level from 0 to 200 points, so 75 points are 37.5 per cent.
  void LevelTable() {
    auto& table = engine::CreateObject("Levels").AddComponent<XPLevelProgression>();
    Step();
    table.xpRequirements = {{1, 0}, {2, 200}};
  }

  void Seconds(float seconds) {
    // Counts 60 steps to a second and adds two spare ones, so 0.5 seconds gives 32 steps and a
    // tween of that length can finish.
    for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) Step();
  }

  std::shared_ptr<const engine::Sprite> placeholder = engine::Sprite::Named("no_profile_pic");
};

TEST_F(UserDisplayTest, AGuestSeesGuestAndTheFirstLoginAwardAndAStoredNameShowsOnceSignedIn) {
  StartApp();
  UserDisplay& display = MakeDisplay();
  EXPECT_EQ(display.nameLabel->text, "Guest");
  EXPECT_EQ(display.userMessage->text, "500 FREE COINS WITH FIRST LOGIN!");
  EXPECT_EQ(display.profileImage->sprite, placeholder);

  SeedPlayer();
  engine::StoredSettings::SetString(FederatedUserSystem::UserDisplayNamePlayerPrefsKey, "Ann B.");
  // Raises the login change that makes the enabled display read the name, level and message again.
  FederatedUserSystem::TriggerChange();
  EXPECT_EQ(display.nameLabel->text, "Ann B.");
  EXPECT_EQ(display.levelLabel->text, "4");
  // The invite line is absent because the seeded player is not signed into Facebook.
  EXPECT_EQ(display.userMessage->text, "Connect additional accounts:");
}

TEST_F(UserDisplayTest, TheBarGoesToTheProgressRoundedHalfToEven) {
  SeedPlayer();
  StartApp();
  LevelTable();
  struct Case {
    int xp;
    float bar;
  };
  UserDisplay& display = MakeDisplay();
  // 75 points are 37.5 per cent and go up to 38, while 73 are 36.5 and go down to 36, so rounding
  // halves up would fail the second case. The last case brings the bar back to empty.
  for (const Case c : {Case{75, 38}, Case{73, 36}, Case{0, 0}}) {
    XPManager::SetUserXP(c.xp);
    display.DisplayXP(c.xp);
    Seconds(UserDisplay::TweenSeconds);
    EXPECT_EQ(display.XpProgressBar->Value(), c.bar) << c.xp;
    EXPECT_EQ(display.xpLabel->text, std::to_string(c.xp));
  }
}

TEST_F(UserDisplayTest, SignOutWhileShownBringsBackThePlaceholderAndTheAwardTextAndTheCoinsFollow) {
  SeedPlayer("/avatars/77.png");
  StartApp();
  FederatedUserSystem::OnKWLogin().Raise();
  SettleCache();
  // Made after the login event and the settled cache, so its first update has to find the picture.
  UserDisplay& display = MakeDisplay();
  // Without this check the comparison after sign-out would also pass for a picture that never
  // loaded.
  ASSERT_NE(display.profileImage->sprite, placeholder);
  EXPECT_NE(display.profileImage->sprite->texture, nullptr);

  FederatedUserSystem::LogOut(false);
  // Gives the coin counter time to finish its count to the guest balance.
  Seconds(UserDisplay::TweenSeconds);
  EXPECT_EQ(display.profileImage->sprite, placeholder);
  EXPECT_EQ(display.userMessage->text, "500 FREE COINS WITH FIRST LOGIN!");
  EXPECT_EQ(display.nameLabel->text, "Guest");
  // Read at run time, so the test does not depend on how many coins a guest has.
  const std::int64_t guestCoins = CreditManager::Credits();
  EXPECT_EQ(display.creditCounter->CurrentValue, guestCoins);
  CreditManager::AddCredits(250);
  Seconds(UserDisplay::TweenSeconds);
  EXPECT_EQ(display.creditCounter->CurrentValue, guestCoins + 250);
}

TEST_F(UserDisplayTest, AHiddenDisplayCatchesUpWhenShownAgain) {
  SeedPlayer();
  StartApp();
  UserDisplay& display = MakeDisplay();
  display.Object().SetActive(false);
  engine::StoredSettings::SetString(FederatedUserSystem::UserDisplayNamePlayerPrefsKey, "Ann B.");
  FederatedUserSystem::TriggerChange();
  // The old name shows that the hidden display no longer listens; activating it makes OnEnable
  // read the new one.
  EXPECT_EQ(display.nameLabel->text, "Guest");
  display.Object().SetActive(true);
  EXPECT_EQ(display.nameLabel->text, "Ann B.");
}

TEST_F(UserDisplayTest, AnObjectHiddenWhileSignedOutShowsItselfAtTheNextSignIn) {
  StartApp();
  engine::SceneObject& object = engine::CreateObject("OnlySignedIn");
  object.AddComponent<DisableIfNotLoggedIn>();
  // The object was active when the component was added, so it was Awake that hid it.
  EXPECT_FALSE(object.ActiveSelf());
  SeedPlayer();
  FederatedUserSystem::TriggerChange();
  EXPECT_TRUE(object.ActiveSelf());
}

}  // namespace
