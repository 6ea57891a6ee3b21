// The game menus' jackpot labels and their dollar counter.
#include <gtest/gtest.h>

#include "economy/economy_test_fixture.h"
#include "economy/progressive_credit_counter.h"
#include "economy/progressive_manager.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "engine/tween.h"
#include "lobby/app_settings.h"
#include "lobby/game_management.h"
#include "lobby/game_menu_progressive_label.h"

namespace {

// Drives labels and counters frame by frame against pots and settings that are static, and so are
// cleared both before and after each test.
class ProgressiveDisplaysTest : public EconomyTest {
protected:
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Log::SetConsoleEnabled(false);
    engine::Engine::Reset();
    engine::TweenManager::Reset();
    ProgressiveManager::ResetForTests();
    AppSettings::ResetForTests();
    GameManagement::ResetForTests();
    GameMenuProgressiveLabel::SetStartedForTests(true);
  }
  void TearDown() override {
    GameMenuProgressiveLabel::SetStartedForTests(false);
    engine::Engine::Reset();
    ProgressiveManager::ResetForTests();
    AppSettings::ResetForTests();
    GameManagement::ResetForTests();
    EconomyTest::TearDown();
  }
  // At the default step 60 frames make one second, so Frames(30) is half a second.
  static void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(dt);
  }
  // A label under its container, built inactive so the scene sets it up before it is enabled.
  GameMenuProgressiveLabel& MakeLabel(bool persistent = true) {
    engine::SceneObject& root = engine::CreateObject("Label");
    root.SetActive(false);
    container = &root.AddChild("Container");
    auto& counter = container->AddComponent<ProgressiveCreditCounter>();
    counter.counter = &container->AddComponent<engine::Text>();
    counter.prefix = "JACKPOT ";
    auto& label = root.AddComponent<GameMenuProgressiveLabel>();
    label.progressiveLabel = &counter;
    label.container = container;
    label.IsLobbyJackpotPersistent = persistent;
    return label;
  }
  // The container of the label made last; each MakeLabel call replaces it, so a test checks one
  // label before it makes the next.
  engine::SceneObject* container = nullptr;
};

// 123456 coins are $1,234.56; the prefix stands before the currency's own dollar sign, hence the
// two signs in the text.
TEST_F(ProgressiveDisplaysTest, CoinsShowAsDollarsAfterThePrefixAndCountSmoothly) {
  engine::SceneObject& object = engine::CreateObject("Counter");
  auto& counter = object.AddComponent<ProgressiveCreditCounter>();
  counter.counter = &object.AddComponent<engine::Text>();
  counter.prefix = "$ ";
  counter.SetValue(123456);
  EXPECT_EQ(counter.counter->text, "$ $1,234.56");
  int done = 0;
  counter.TweenToValue(223456, 1.0f, [&] { ++done; });
  // Half of the one-second count, so the value must lie strictly between both ends.
  Frames(30);
  EXPECT_GT(counter.CurrentValue, 1234.56);
  EXPECT_LT(counter.CurrentValue, 2234.56);
  // Landing early still runs the completion, and just once.
  counter.SkipTween(true);
  EXPECT_EQ(counter.counter->text, "$ $2,234.56");
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(counter.IsCounting());
}

// The 5000-coin update arrives while the jump blocks updates, so it starts no count; the jump
// itself ends on the pot's newest value, $50.00, rather than the $10.00 it began with.
TEST_F(ProgressiveDisplaysTest, UpdatesDuringAJumpToANewPotAreIgnored) {
  GameMenuProgressiveLabel& label = MakeLabel();
  label.Object().SetActive(true);
  ProgressiveManager::SetActivePot(1000.0);  // the change starts the jump
  auto* counter = label.progressiveLabel;
  Frames(1);
  EXPECT_TRUE(label.BlockingUpdates());
  ProgressiveManager::ActivePot()->SetMainPot(5000 * 1000);  // raises an update now
  EXPECT_FALSE(counter->IsCounting());
  Frames(3);
  EXPECT_FALSE(label.BlockingUpdates());
  EXPECT_EQ(counter->counter->text, "JACKPOT $50.00");
  ProgressiveManager::ActivePot()->SetMainPot(6000 * 1000);
  EXPECT_TRUE(counter->IsCounting());
  // Six seconds, enough for the count from $50.00 to $60.00 to end.
  Frames(60 * 6);
  EXPECT_EQ(counter->counter->text, "JACKPOT $60.00");
}

TEST_F(ProgressiveDisplaysTest, LabelsOfGamesWithoutJackpotsOrWithTheSettingOffStayHidden) {
  GameMenuProgressiveLabel& alternative = MakeLabel();
  // useActiveDenom is off, so the pot is named by denomination 1 and not by the one in play.
  alternative.SetAlternativePot({.game = Game::EightCardKeno, .denom = 1, .useActiveDenom = false, .picks = 8});
  alternative.Object().SetActive(true);
  EXPECT_FALSE(container->ActiveSelf());

  AppSettings::SetProgressiveJackpots(false);
  GameMenuProgressiveLabel& following = MakeLabel(false);
  following.Object().SetActive(true);
  EXPECT_FALSE(container->ActiveSelf());

  GameMenuProgressiveLabel& persistent = MakeLabel(true);
  // The setting is still off here; IsLobbyJackpotPersistent alone makes the difference to the
  // label before.
  persistent.Object().SetActive(true);
  EXPECT_TRUE(container->ActiveSelf());
}

}  // namespace
