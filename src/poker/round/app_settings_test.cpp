/*
 * Tests the settings' defaults, caching and forced-off reads, and how the denomination dialog
 * announces and stores a choice. The classes involved keep static state, so the fixture resets all
 * of them before and after each test. Settings live in memory, which lets tests write a key
 * directly and compare it with what the getters return.
 */
#include "poker/round/app_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "economy/credit_manager.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "services/gameserver/contest_controller.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

class LobbyTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    // Keeps the tests off the real settings store; the default checks depend on these keys having
    // no value.
    engine::StoredSettings::UseInMemory();
    Reset();
  }
  void TearDown() override {
    engine::Engine::Reset();
    Reset();
  }
  static void Reset() {
    AppSettings::ResetForTests();
    AppConstants::ResetForTests();
    ContestController::ResetForTests();
    CreditManager::ResetForTests();
    BetDenomSelectDialog::ResetForTests();
    DialogSystem::ResetForTests();
  }
  // Advances the engine by 0.02 seconds a frame, so dialogs can open and close without real
  // waiting.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02f);
  }
};

TEST_F(LobbyTest, AFreshInstallReadsItsDefaults) {
  EXPECT_TRUE(AppSettings::ProgressiveJackpots());
  EXPECT_FALSE(AppSettings::GoldTrainer());
  EXPECT_TRUE(AppSettings::GameScreenXpProgressBar());
  // This comes from the stored fallback of 0, not from a disabled feature: the next test reads
  // true after the same reset.
  EXPECT_FALSE(AppSettings::DoubleUp());
}

TEST_F(LobbyTest, CachedChoicesAreReadOnceAndSettersAreSeenAtOnce) {
  engine::StoredSettings::SetInt("double_up", 1);
  EXPECT_TRUE(AppSettings::DoubleUp());
  // Changes storage behind the cache; the unchanged answer below proves that the first read was
  // kept.
  engine::StoredSettings::SetInt("double_up", 0);
  EXPECT_TRUE(AppSettings::DoubleUp());
  AppSettings::SetDoubleUp(false);
  EXPECT_FALSE(AppSettings::DoubleUp());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::StoredSettings::GetInt("double_up", -1), 0);

  // Read on every call.
  engine::StoredSettings::SetInt("gold_trainer_enabled", 1);
  EXPECT_TRUE(AppSettings::GoldTrainer());
}

TEST_F(LobbyTest, AContestOrAnOffFeatureForcesTheChoicesOffWithoutForgettingThem) {
  AppSettings::SetDoubleUp(true);
  // A current session is enough to force both getters off; the stored double up choice is not
  // touched.
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(3));
  EXPECT_FALSE(AppSettings::DoubleUp());
  EXPECT_FALSE(AppSettings::ProgressiveJackpots());
  ContestController::SetCurrentSession(nullptr);
  // Still true because the getter returned early during the contest without writing to the cache.
  EXPECT_TRUE(AppSettings::DoubleUp());

  AppConfig configuration;
  // Switches jackpots off by configuration with no contest running, so the second cause is tested
  // on its own.
  configuration.progressivesEnabled = false;
  AppConstants::Configure(configuration);
  EXPECT_FALSE(AppSettings::ProgressiveJackpots());
}

TEST_F(LobbyTest, AForcedOffGetterLeavesItsCacheUnreadDuringAContest) {
  engine::StoredSettings::SetInt("double_up", 1);
  engine::StoredSettings::SetInt("progressive_jackpots", 1);
  ContestController::SetCurrentSession(std::make_shared<ContestSession>(3));
  // Had this call cached the stored 1, the read after the contest would return true in spite of
  // the later change to 0.
  EXPECT_FALSE(AppSettings::DoubleUp());
  EXPECT_FALSE(AppSettings::ProgressiveJackpots());
  // Changed while nothing was cached: the first read after the contest sees the change.
  engine::StoredSettings::SetInt("double_up", 0);
  engine::StoredSettings::SetInt("progressive_jackpots", 0);
  ContestController::SetCurrentSession(nullptr);
  EXPECT_FALSE(AppSettings::DoubleUp());
  EXPECT_FALSE(AppSettings::ProgressiveJackpots());
}

TEST_F(LobbyTest, ChoosingADenominationStoresItAnnouncesBothAndCloses) {
  // A starting value different from the chosen 25 lets the two events be told apart: the first
  // must carry 5, the second 25.
  CreditManager::SetDenom(5);
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<BetDenomSelectDialog>();
  DialogSystem::Push<BetDenomSelectDialog>();
  // Gives the pushed dialog time to come up before it is looked for.
  Frames(2);
  BetDenomSelectDialog* dialog = DialogSystem::Find<BetDenomSelectDialog>();
  ASSERT_NE(dialog, nullptr);

  int before = 0;
  int after = 0;
  auto pre = BetDenomSelectDialog::OnDenomPreChange().Subscribe([&](int d) { before = d; });
  auto post = BetDenomSelectDialog::OnDenomChanged().Subscribe([&](int d) { after = d; });
  dialog->SetBet(25);
  EXPECT_EQ(before, 5);
  EXPECT_EQ(after, 25);
  EXPECT_EQ(CreditManager::Denom(), 25);
  // Twenty frames are 0.4 seconds, within which the dialog must have closed and be gone from the
  // system.
  Frames(20);
  EXPECT_EQ(DialogSystem::Find<BetDenomSelectDialog>(), nullptr);
}

TEST_F(LobbyTest, ANonPositiveDenominationIsAnnouncedButNotStored) {
  CreditManager::SetDenom(5);
  // Starts at -1 so that an announced 0 can be told from no announcement.
  int announced = -1;
  auto post = BetDenomSelectDialog::OnDenomChanged().Subscribe([&](int d) { announced = d; });
  // The dialog is added to a plain object here, so SetBet is exercised without a dialog system.
  engine::CreateObject("Chooser").AddComponent<BetDenomSelectDialog>().SetBet(0);
  EXPECT_EQ(announced, 0);
  EXPECT_EQ(CreditManager::Denom(), 5);
}

}  // namespace
