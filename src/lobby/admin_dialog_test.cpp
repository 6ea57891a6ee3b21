/*
 * Calls the admin dialog's button methods directly and checks what they leave behind in the stored
 * settings, the player's record and the dialog system. The fixture builds a fresh engine and
 * dialog system for each test, and MakeDialog adds a started admin dialog with its texts. Dialogs
 * pushed by a button are looked up only after a few engine frames, while settings and texts are
 * checked at once. The last test comes in from the lobby's top bar instead and lets the dialog
 * system create the admin dialog.
 */
#include "lobby/admin_dialog.h"

#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "economy/economy_test_fixture.h"
#include "economy/purchase_complete_dialog.h"
#include "economy/purchase_failure_dialog.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/rect_transform.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/level_up_dialog.h"
#include "lobby/game_menu_dropdown_menu_controller.h"
#include "lobby/masthead_controller.h"
#include "lobby/welcome_dialog.h"
#include "services/web/federated_user_system.h"
#include "services/web/persistence.h"
#include "shell/dialog_system.h"

namespace {

using engine::StoredSettings;

// A dialog manager with bare templates of every dialog the admin dialog opens, and an admin
// dialog with its three texts, started.
class AdminDialogTest : public EconomyTest {
protected:
  // Both resets come before the DialogSystem object is made, so a test does not begin with dialogs
  // left by the one before it. The templates are registered last, and a test that pushes a further
  // dialog type needs its template added here.
  void SetUp() override {
    EconomyTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    DialogSystem::ResetForTests();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<PurchaseCompleteDialog>();
    DialogSystem::RegisterDefaultTemplate<PurchaseFailureDialog>();
    DialogSystem::RegisterDefaultTemplate<LevelUpDialog>();
    DialogSystem::RegisterDefaultTemplate<WelcomeDialog>();
    DialogSystem::RegisterDefaultTemplate<AdminDialog>();
  }
  // Undoes SetUp in reverse: the engine and dialogs go first, the economy fixture last, and
  // console logging is switched on again for other tests.
  void TearDown() override {
    engine::Engine::Reset();
    DialogSystem::ResetForTests();
    engine::Log::SetConsoleEnabled(true);
    EconomyTest::TearDown();
  }

  // The three texts are attached before the first frame, because Start fills them during that
  // frame and skips those that are null.
  AdminDialog& MakeDialog() {
    engine::SceneObject& object = engine::CreateObject("Admin");
    auto& dialog = object.AddComponent<AdminDialog>();
    dialog.sessionCount = &engine::AddUiChild(object, "Session").AddComponent<engine::Text>();
    dialog.daysSinceInstall = &engine::AddUiChild(object, "Days").AddComponent<engine::Text>();
    dialog.dailyBonusStreak = &engine::AddUiChild(object, "Streak").AddComponent<engine::Text>();
    Frames(1);
    return dialog;
  }

  // Advances the engine by steps of 0.02 s; three frames make 0.06 s.
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Instance().Step(0.02f);
  }
};

// The expected values start from an empty store, where the session count reads 1 and the streak 0.
TEST_F(AdminDialogTest, StartFillsTheTextsAndTheSessionButtonsRefreshThem) {
  AdminDialog& dialog = MakeDialog();
  EXPECT_EQ(dialog.sessionCount->text, "Session: 1");
  EXPECT_EQ(dialog.daysSinceInstall->text, "Days Since Install 0");
  EXPECT_EQ(dialog.dailyBonusStreak->text, "Daily Bonus Streak: 0");

  dialog.Add5Sessions();
  // The default of 1 plus 5 gives 6; the next press starts from the stored 6 and gives 11.
  EXPECT_EQ(StoredSettings::GetInt(AdminDialog::SessionKey), 6);
  EXPECT_EQ(dialog.sessionCount->text, "Session: 6");
  dialog.Add5Sessions();
  EXPECT_EQ(dialog.sessionCount->text, "Session: 11");
  dialog.ResetSessions();
  // The key must be gone, not set to 1, although the text reads "Session: 1" either way.
  EXPECT_FALSE(StoredSettings::HasKey(AdminDialog::SessionKey));
  EXPECT_EQ(dialog.sessionCount->text, "Session: 1");

  dialog.IncrementDailyBonusStreak();
  dialog.IncrementDailyBonusStreak();
  EXPECT_EQ(StoredSettings::GetInt(AdminDialog::DailyBonusStreakKey), 2);
  EXPECT_EQ(dialog.dailyBonusStreak->text, "Daily Bonus Streak: 2");
}

// Starts from 500 coins, so adding 1000 must give 1500, both in memory and after the record is
// read again.
TEST_F(AdminDialogTest, AddedCoinsAreStoredInThePlayersRecord) {
  GiveCoins(500);
  AdminDialog& dialog = MakeDialog();
  dialog.OnAddCoins();
  EXPECT_EQ(CreditManager::Credits(), 1500);
  // As a restart reads it: the record from the store, not the one held in memory.
  Persistence::ResetForTests();
  // Both the persistence layer and the user system are reset, since either could still hold the
  // balance in memory and hide a missing save.
  FederatedUserSystem::ResetForTests();
  EXPECT_EQ(CreditManager::Credits(), 1500);

  dialog.OnSetLowCredits();
  // Ends at 10 and not 1510, which shows that the balance is set rather than added to.
  EXPECT_EQ(CreditManager::Credits(), 10);
}

TEST_F(AdminDialogTest, ResetButtonsDeleteTheirKeysOnly) {
  AdminDialog& dialog = MakeDialog();
  // All three keys exist beforehand, so each check can tell a deleted key from one that was never
  // there; "other" stands for settings that no button may touch.
  for (const char* key : {AdminDialog::AppRatingKey, AdminDialog::HourlyBonusTimeKey, "other"})
    StoredSettings::SetInt(key, 1);
  dialog.ResetRating();
  EXPECT_FALSE(StoredSettings::HasKey(AdminDialog::AppRatingKey));
  EXPECT_TRUE(StoredSettings::HasKey(AdminDialog::HourlyBonusTimeKey));
  dialog.ResetHourlyBonus();
  EXPECT_FALSE(StoredSettings::HasKey(AdminDialog::HourlyBonusTimeKey));
  EXPECT_TRUE(StoredSettings::HasKey("other"));
}

// The record starts at experience 900 and level 7, so the expected 0 and 1 cannot be mere
// defaults.
TEST_F(AdminDialogTest, PlayTutorialRestartsTheLevelsAndWelcomes) {
  FederatedUserSystem::GetUser().SetXP(900);
  FederatedUserSystem::GetUser().SetLevel(7);
  MakeDialog().OnPlayTutorial();
  Frames(2);
  EXPECT_EQ(FederatedUserSystem::GetUser().xp, 0);
  EXPECT_EQ(FederatedUserSystem::GetUser().level, 1);
  EXPECT_NE(DialogSystem::Find<WelcomeDialog>(), nullptr);
}

TEST_F(AdminDialogTest, TheDialogButtonsOpenTheirDialogsOnTop) {
  AdminDialog& dialog = MakeDialog();
  dialog.ShowPurchaseSuccess();
  dialog.ShowPurchaseFailure();
  dialog.ShowLevelUp();
  // All three are pushed before any frame runs, so this also covers several dialogs opening
  // together.
  Frames(3);
  ASSERT_NE(DialogSystem::Find<PurchaseCompleteDialog>(), nullptr);
  EXPECT_EQ(DialogSystem::Find<PurchaseCompleteDialog>()->PurchaseAmount(), 0);
  EXPECT_NE(DialogSystem::Find<PurchaseFailureDialog>(), nullptr);
  EXPECT_NE(DialogSystem::Find<LevelUpDialog>(), nullptr);
  // An empty queue shows that the dialogs were stacked and none is waiting for another to close.
  EXPECT_TRUE(DialogSystem::QueuedDialogs().empty());
}

TEST_F(AdminDialogTest, TheTopBarsAdminEntryHidesTheDropDownAndOpensTheDialog) {
  engine::SceneObject& bar = engine::CreateObject("Masthead");
  auto& masthead = bar.AddComponent<MastheadController>();
  engine::SceneObject& dropDown = bar.AddChild("DropDown");
  bar.AddComponent<GameMenuDropdownMenuController>().container = &dropDown;
  masthead.AdminPressed();
  // Checked before any frame: the drop-down must hide within the press itself, while the dialog is
  // looked for two frames later.
  EXPECT_FALSE(dropDown.ActiveSelf());
  Frames(2);
  ASSERT_NE(DialogSystem::Find<AdminDialog>(), nullptr);
  EXPECT_TRUE(DialogSystem::Find<AdminDialog>()->IsOpen());
}

}  // namespace

#endif
