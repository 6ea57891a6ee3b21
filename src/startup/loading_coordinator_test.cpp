/*
 * Drives scene loading through the Loading facade and checks what a player would notice: the
 * active scene, the screen's fade, callbacks, the daily bonus and offers. A test starts a load,
 * steps engine frames until a condition holds, then inspects the singletons and the widgets the
 * fixture exposes. Replacing the sign-in gate or the suspension check lets a test choose when, or
 * whether, those answers arrive. LoadingBonusTest adds a session count and a suspension switch to
 * the shared fixture.
 */
#include "startup/loading_coordinator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "lobby/more_games_popup_dialog.h"
#include "startup/loading_test_fixture.h"

namespace {

const GameLoadInfo kGameA{Game::SinglePlay, "GameA"};
const GameLoadInfo kGameB{Game::Trevane, "GameB"};

TEST_F(LoadingTest, FirstLoadBringsUpTheLobbyAndTheGameThenHidesTheStartUpScreen) {
  // Declared before the subscription, so it is destroyed after it; the handler holds a reference
  // to this vector.
  std::vector<bool> announced;
  const auto subscription = Loading::OnLoadStateChange().Subscribe([&](bool value) { announced.push_back(value); });
  Loading::Load(kGameA);
  EXPECT_TRUE(Loading::IsLoading());
  EXPECT_FALSE(Loading::IsAppInitialised());

  // The app counts as initialised before the screen has necessarily gone, so the scene and artwork
  // are checked here and the fade is waited for separately below.
  ASSERT_TRUE(StepUntil([] { return Loading::IsAppInitialised(); }));
  EXPECT_EQ(ActiveSceneName(), "GameA");
  ASSERT_NE(GameMenu::Instance(), nullptr) << "the menu outlives its unloaded scene";
  EXPECT_NE(DailyBonusController::Instance(), nullptr);
  EXPECT_TRUE(StreamingSceneController::ActiveScenes().empty());
  EXPECT_FALSE(logo->ActiveSelf());
  EXPECT_TRUE(artwork->Object().ActiveSelf());

  ASSERT_TRUE(StepUntil([] { return !Loading::IsLoading(); }));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(group->blocksRaycasts) << "input reaches the game";
  EXPECT_EQ(announced, (std::vector<bool>{true, false}));

  // Later scene changes keep the coordinator and the menu.
  Loading::Load(kGameB);
  // StepUntil tests its condition before stepping, so this waits only because Load raises
  // IsLoading at once, before a frame runs.
  ASSERT_TRUE(StepUntil([] { return !Loading::IsLoading(); }));
  EXPECT_EQ(ActiveSceneName(), "GameB");
  EXPECT_EQ(LoadingCoordinator::Instance(), loading);
  EXPECT_NE(GameMenu::Instance(), nullptr);
}

// Announcements come before the flag changes: true arrives while IsLoading is still false, and
// false while it is still true. A handler must therefore use its argument and not query IsLoading.
TEST_F(LoadingTest, AHandlerOfTheLoadStateSeesThePreviousValue) {
  std::vector<std::pair<bool, bool>> seen;  // (announced, IsLoading while announcing)
  const auto subscription =
      Loading::OnLoadStateChange().Subscribe([&](bool value) { seen.emplace_back(value, Loading::IsLoading()); });
  FirstLoad();
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

TEST_F(LoadingTest, ALoadDuringALoadIsDroppedAndItsCallbackNeverRuns) {
  FirstLoad();
  int first = 0;
  int dropped = 0;
  // The 0.1 s delay lasts about two frames, and the three requests below arrive before the first
  // of them, so a load counts as running during its delay too.
  Loading::Load(kGameB, 0.1f, [&] { ++first; });
  Loading::Load(kGameA, 0.0f, [&] { ++dropped; });
  Loading::Load(kGameA);
  Loading::LoadGameFamily(kGameA, [&] { ++dropped; });
  bool beforeHide = false;
  ASSERT_TRUE(StepUntil([&] {
    // Sampled on each frame by the waiting condition: the flag is set only if a frame exists where
    // the callback has run and the screen is still opaque.
    if (first == 1 && group->alpha > 0.99f) beforeHide = true;
    return !Loading::IsLoading();
  }));
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(beforeHide) << "the callback runs before the screen hides";
  EXPECT_EQ(dropped, 0);
  EXPECT_EQ(ActiveSceneName(), "GameB");
  EXPECT_EQ(Loading::LastLoadedGameString(), "Trevane");
}

TEST_F(LoadingTest, AFamilyLoadShowsTheScreenOverTheSceneAndRunsItsCallbackOnce) {
  FirstLoad();
  int calls = 0;
  Loading::LoadGameFamily(kGameA, [&] { ++calls; });
  EXPECT_TRUE(Loading::IsLoading());
  ASSERT_TRUE(StepUntil([] { return !Loading::IsLoading(); }));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ActiveSceneName(), "GameA") << "no scene change";
}

TEST_F(LoadingTest, AFirstLoadWithoutEnoughMemoryLeavesTheGameOutUntilTheNextLoad) {
  // 1024 MB against a minimum of 1024: having exactly the minimum is not enough for the game to
  // load at start-up.
  platform::DeviceInfo::SetSystemMemorySizeForTests(1024);
  RemoteConfigManager::SetActivatedValues({{"minimum_ram", "1024"}});
  FirstLoad();
  EXPECT_FALSE(Loading::DefaultGameLoaded());
  EXPECT_EQ(ActiveSceneName(), "Start");
  EXPECT_NE(GameMenu::Instance(), nullptr);
  EXPECT_TRUE(Loading::IsAppInitialised());

  // The device still reports 1024 MB, so the limit holds back only the first load;
  // DefaultGameLoaded turns true within the call, before the scene arrives.
  Loading::Load(kGameA);
  EXPECT_TRUE(Loading::DefaultGameLoaded());
  ASSERT_TRUE(StepUntil([] { return !Loading::IsLoading(); }));
  EXPECT_EQ(ActiveSceneName(), "GameA");
}

TEST_F(LoadingTest, TheFirstHideWaitsForSignInButNotForever) {
  std::vector<std::function<void()>> held;
  // The gate stores the actions without running them, which stands for a sign-in that never
  // answers.
  LoadingCoordinator::SetSignInGateForTests([&](std::function<void()> action) { held.push_back(std::move(action)); });
  // Shortened from the default 10 s. The expected total is then 0.3 + 2.0 + 0.2 = 2.5 s, and the
  // 0.25 s tolerance allows five frames either way.
  loading->signInWaitSeconds = 2.0f;
  Loading::Load(kGameA);
  ASSERT_TRUE(StepUntil([] { return engine::SceneManager::Instance().ActiveScene().Name() == "GameA"; }));
  const double sceneUp = engine::Time::RealtimeSinceStartup();
  ASSERT_TRUE(StepUntil([] { return !Loading::IsLoading(); }));
  // One frame and 0.3 s after the scene, then the bound, then the 0.2 s fade.
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup() - sceneUp, 0.3 + 2.0 + 0.2, 0.25);
  EXPECT_TRUE(Loading::IsAppInitialised());

  // Sign-in answering late hides nothing a second time.
  int announcements = 0;
  // Subscribed after the first hide, so the count covers only what the late answers cause; the 20
  // frames below give a second fade a full second to show itself.
  const auto subscription = Loading::OnLoadStateChange().Subscribe([&](bool) { ++announcements; });
  for (auto& action : held) action();
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(announcements, 0);
}

TEST_F(LoadingTest, ASignInThatAnswersInTimeHidesTheScreenThen) {
  std::vector<std::function<void()>> held;
  LoadingCoordinator::SetSignInGateForTests([&](std::function<void()> action) { held.push_back(std::move(action)); });
  Loading::Load(kGameA);
  ASSERT_TRUE(StepUntil([&] { return held.size() == 2; }));  // the after-sign-in work, then the hide
  // Ten frames are 0.5 s, far below the default 10 s bound, so only the held answer can hide the
  // screen. Six more frames, 0.3 s, then cover the 0.2 s fade.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_TRUE(Loading::IsLoading());
  held[1]();
  for (int i = 0; i < 6; ++i) Step();
  EXPECT_FALSE(Loading::IsLoading());
}

// Marks a daily bonus due and counts what the controller was asked to show.
class LoadingBonusTest : public LoadingTest {
protected:
  // The base runs first because it switches the settings to memory and resets the coordinator; a
  // session count or check set earlier would be lost. The check reads the suspended member at each
  // call, so a test can flip it midway.
  void SetUp() override {
    LoadingTest::SetUp();
    SetSessionCount(2);
    LoadingCoordinator::SetSuspensionCheckForTests([this](bool cached) {
      EXPECT_TRUE(cached) << "the cached answer serves";
      return suspended;
    });
  }
  void Resume() { loading->OnApplicationPause(false); }

  bool suspended = false;
};

TEST_F(LoadingBonusTest, AResumeAwardsADueDailyBonusOnlyToAPlayerWhoIsNotSuspended) {
  FirstLoad();
  // Marked only after the first load has finished, so the bonus is left for the resume to award.
  DailyBonusSystem::SetAwardBonus(true);
  suspended = true;
  Resume();
  EXPECT_FALSE(DailyBonusController::Instance()->IsActive());
  EXPECT_TRUE(Loading::IsAppInitialised());
  EXPECT_TRUE(DailyBonusSystem::AwardBonus()) << "still due for later";

  suspended = false;
  Resume();
  EXPECT_TRUE(DailyBonusController::Instance()->IsActive());
  EXPECT_FALSE(Loading::IsAppInitialised()) << "while the bonus shows";
  ASSERT_TRUE(StepUntil([] { return Loading::IsAppInitialised(); }));
  EXPECT_FALSE(DailyBonusSystem::AwardBonus());
  EXPECT_EQ(PromoManager::ShowRequests(), 1) << "offers follow a collected bonus";
}

TEST_F(LoadingBonusTest, AResumeBeforeTheFirstLoadHasCompletedChecksNoBonus) {
  DailyBonusSystem::SetAwardBonus(true);
  Loading::Load(kGameA);
  // No frame has run since Load, so the app is not yet initialised; the resume must not leave a
  // bonus that shows once the controller's scene arrives.
  Resume();
  ASSERT_TRUE(StepUntil([] { return DailyBonusController::Instance() != nullptr; }));
  EXPECT_FALSE(DailyBonusController::Instance()->IsActive());
}

TEST_F(LoadingBonusTest, AfterSignInTheFirstLoadShowsTheDueBonusOrElseTheOffers) {
  // An empty set still makes the remote configuration ready, which the work after sign-in waits
  // for.
  RemoteConfigManager::SetActivatedValues({});
  DailyBonusSystem::SetAwardBonus(true);
  Loading::Load(kGameA);
  ASSERT_TRUE(StepUntil([] {
    return DailyBonusController::Instance() && DailyBonusController::Instance()->IsActive();
  }));
  // Both conditions are needed: initialisation is withdrawn while the bonus shows, and the screen
  // may still be fading.
  ASSERT_TRUE(StepUntil([] { return Loading::IsAppInitialised() && !Loading::IsLoading(); }));
  EXPECT_EQ(PromoManager::ShowRequests(), 1);
}

TEST_F(LoadingBonusTest, AFirstLaunchGetsNoBonusCheckNorOffers) {
  RemoteConfigManager::SetActivatedValues({});
  // Overrides the 2 from SetUp; with a due bonus and ready configuration, the session count is all
  // that holds the bonus and offers back.
  SetSessionCount(1);
  DailyBonusSystem::SetAwardBonus(true);
  FirstLoad();
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_FALSE(DailyBonusController::Instance()->IsActive());
  EXPECT_EQ(PromoManager::ShowRequests(), 0);
}

TEST_F(LoadingBonusTest, ASuspendedPlayerGetsNoOffersAfterSignIn) {
  RemoteConfigManager::SetActivatedValues({});
  suspended = true;
  FirstLoad();
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(PromoManager::ShowRequests(), 0);
}

TEST_F(LoadingTest, TheMoreGamesPopupOffersTheFirstListedAppThatIsNotInstalled) {
  auto& system = engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  static_cast<void>(system);
  DialogSystem::RegisterDefaultTemplate<MoreGamesPopupDialog>();
  auto& bridge = engine::CreateObject("Bridge").AddComponent<AppInvestigatorBridge>();
  bridge.appData = {{"Keno", "com.maker.keno"}, {"Spin", "com.maker.spin"}, {"Poker", "com.maker.poker"}};
  bridge.appInvestigator = std::make_unique<platform::RecordingAppInvestigator>(std::set<std::string>{"com.maker.keno"});

  // The dialog count below covers both calls, so a popup opened by this early one would make it
  // two.
  Loading::CheckForMoreGamesPopup();  // remote configuration not ready: nothing
  // Unknown has no entry in appData, Keno is installed and Poker is inactive, which leaves Spin as
  // the one to offer.
  RemoteConfigManager::SetActivatedValues(
      {{"cross_promo_popup",
        R"([{"Name": "Unknown", "Active": true}, {"Name": "Keno", "Active": true},
            {"Name": "Poker", "Active": false}, {"Name": "Spin", "Active": true}])"}});
  Loading::CheckForMoreGamesPopup();
  for (int i = 0; i < 5; ++i) Step();
  const std::vector<Dialog*> dialogs = DialogSystem::ActiveDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  auto* popup = dynamic_cast<MoreGamesPopupDialog*>(dialogs.front());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->app.RemoteConfigName, "Spin");
}

}  // namespace
