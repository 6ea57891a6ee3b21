/*
 * Drives the welcome sequence through real dialogs, stepping the engine frame by frame and then
 * looking at which dialog shows, what was paid and what was stored. The fixture rebuilds the
 * static state that the dialogs and the controller share, so each test starts with a 5000 coin
 * award and no welcome seen. A separate test loads the configuration of eight apps and compares
 * their greetings.
 */
#include "lobby/welcome_notification_controller.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "economy/credit_manager.h"
#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "lobby/notification_dialog.h"
#include "platform/permission_service.h"
#include "lobby/tutorial_prompt_dialog.h"
#include "lobby/welcome_dialog.h"
#include "poker/round/tutorial.h"
#include "services/telemetry/ab_test_core.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

class WelcomeSequenceTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    // Must come before Configure: Reset clears AppConstants as well, so the other order would lose
    // the 5000 award set below.
    Reset();
    AppConfig config;
    config.appWelcomeAward = 5000;
    AppConstants::Configure(config);
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<WelcomeDialog>();
    DialogSystem::RegisterDefaultTemplate<NotificationDialog>();
    DialogSystem::RegisterDefaultTemplate<TutorialPromptDialog>();
  }
  // The reverse of SetUp: the static state goes first, while the engine it was built on still
  // stands.
  void TearDown() override {
    Reset();
    EngineTest::TearDown();
  }
  // Run at both ends of a test, because these statics live for the whole process and would carry a
  // dialog, a balance or UserWelcomed into the next one.
  static void Reset() {
    DialogSystem::ResetForTests();
    RemoteConfigManager::ResetForTests();
    CreditManager::ResetForTests();
    AppConstants::ResetForTests();
    WelcomeNotificationController::ResetForTests();
    platform::PermissionService::ResetForTests();
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  // The notification dialog switched on at a stage, with A/B testing present.
  static void NotificationDialogAt(int stage) {
    // OpenWelcome looks at the stage only when A/B testing is enabled too, so the configuration
    // alone would not bring up the notification dialog.
    engine::CreateObject("ABTest").AddComponent<ABTestCore>();
    // Stage 1, for example, activates {"Enabled": true, "DisplayStage": 1}.
    RemoteConfigManager::SetActivatedValues(
        {{"notifications_dialog", R"({"Enabled": true, "DisplayStage": )" + std::to_string(stage) + "}"}});
  }
  // Null when no dialog of this type is found, which the tests use to show that one did not open.
  template <typename T>
  static T* Showing() {
    return DialogSystem::Find<T>();
  }
  // The assertion inside ends this helper and not the calling test, which carries on with its own
  // checks after a null dialog.
  static void CloseShowing(Dialog* dialog) {
    ASSERT_NE(dialog, nullptr);
    dialog->Close();
    // Closing takes more than one frame, and what follows a close can be checked only once it is
    // over.
    Frames(40);
  }
};

TEST_F(WelcomeSequenceTest, TheAwardIsPaidWithItsRecordAsTheWelcomeOpensAndASecondWelcomeNeverPaysAgain) {
  // Later checks are relative to this balance, so they hold whatever a new player starts with.
  const std::int64_t before = CreditManager::Credits();
  WelcomeNotificationController::OpenWelcome();
  Frames(5);
  ASSERT_NE(Showing<WelcomeDialog>(), nullptr);
  EXPECT_EQ(CreditManager::Credits(), before + 5000) << "paid before the player closes it";
  // The fallback is 0, so a 1 here can only come from a stored record.
  EXPECT_EQ(engine::StoredSettings::GetInt(WelcomeDialog::AwardPaidKey, 0), 1);
  CloseShowing(Showing<WelcomeDialog>());
  EXPECT_TRUE(WelcomeNotificationController::UserWelcomed);
  EXPECT_EQ(CreditManager::Credits(), before + 5000) << "closing pays nothing more";

  // No Reset in between, so the stored record is still there. Starting from a balance of 0, this
  // second welcome must leave 5000 and not 10000.
  WelcomeNotificationController::OpenWelcomeDialog();
  Frames(5);
  EXPECT_EQ(CreditManager::Credits(), before + 5000);
}

TEST_F(WelcomeSequenceTest, StageZeroAsksForNotificationsFirstAndItsCloseWelcomesTheNewPlayer) {
  NotificationDialogAt(0);
  WelcomeNotificationController::OpenWelcome();
  Frames(5);
  // The first half of the order: while the question is open, no welcome is stacked with it. The
  // check after the denial is the second half.
  EXPECT_EQ(Showing<WelcomeDialog>(), nullptr);
  NotificationDialog* ask = Showing<NotificationDialog>();
  ASSERT_NE(ask, nullptr);
  ask->DenyAllow();
  Frames(40);
  EXPECT_EQ(engine::StoredSettings::GetInt("notification_permission_request_scheduled", 0), 1);
  EXPECT_NE(Showing<WelcomeDialog>(), nullptr);
}

TEST_F(WelcomeSequenceTest, AllowingClosesAtOnceAndTheSystemAskFollowsTheClosedDialog) {
  auto permissions = std::make_shared<platform::StandInPermissionService>();
  // The test keeps its own shared pointer so that it can read the request count after handing the
  // service over.
  platform::PermissionService::Install(permissions);
  // Starts at 1 so that allowing has something to clear. The check below falls back to 1 as well,
  // so a missing record would fail it instead of passing as 0.
  engine::StoredSettings::SetInt("notification_permission_request_scheduled", 1);
  NotificationDialogAt(0);
  WelcomeNotificationController::OpenWelcome();
  Frames(5);
  ASSERT_NE(Showing<NotificationDialog>(), nullptr);
  Showing<NotificationDialog>()->OnAllow();
  EXPECT_EQ(engine::StoredSettings::GetInt("notification_permission_request_scheduled", 1), 0);
  // Stops at the first request and gives up after 600 frames. If none came, the count of 0 fails
  // the check below, so the loop cannot hang the test.
  for (int i = 0; i < 600 && permissions->requests == 0; ++i) Step();
  EXPECT_EQ(Showing<NotificationDialog>(), nullptr);
  EXPECT_EQ(permissions->requests, 1);
  EXPECT_NE(Showing<WelcomeDialog>(), nullptr) << "the first session's welcome follows";
}

TEST_F(WelcomeSequenceTest, StageOneSchedulesALaterAskAndWelcomesAtOnce) {
  NotificationDialogAt(1);
  WelcomeNotificationController::OpenWelcome();
  Frames(5);
  EXPECT_EQ(Showing<NotificationDialog>(), nullptr);
  EXPECT_NE(Showing<WelcomeDialog>(), nullptr);
  // The record shows that the ask was put off and not dropped when the welcome went first.
  EXPECT_EQ(engine::StoredSettings::GetInt("notification_permission_request_scheduled", 0), 1);
}

TEST_F(WelcomeSequenceTest, ANotificationDialogClosedInALaterSessionOrAfterTheWelcomeOpensNothing) {
  // Each case breaks one condition and keeps the other: session 2 with no welcome yet, then
  // session 1 with the welcome already seen. Either one alone must keep the welcome from opening.
  for (const auto& [session, welcomed] : {std::pair{2, false}, {1, true}}) {
    SCOPED_TRACE(session);
    engine::StoredSettings::SetInt("session", session);
    WelcomeNotificationController::UserWelcomed = welcomed;
    // Pushed directly and not through OpenWelcome, so that the dialog's own close is what gets
    // tested.
    DialogSystem::Push<NotificationDialog>(DialogSystem::OpenMethod::Stack);
    Frames(5);
    CloseShowing(Showing<NotificationDialog>());
    EXPECT_EQ(Showing<WelcomeDialog>(), nullptr);
  }
}

TEST_F(WelcomeSequenceTest, TheTutorialPromptFollowsTheWelcomeOnlyAtStageZeroAndBeforeAnyTutorialIsDone) {
  struct Case {
    const char* what;
    const char* record;
    bool completed;
    bool prompt;
  };
  // The first case is the only one that prompts; the other two each change one thing from it, the
  // stage or the completed tutorial.
  const Case cases[] = {
      {"no record: stage 0", "{}", false, true},
      {"stage 1: after the daily bonus", R"({"Enabled": true, "DisplayStage": 1})", false, false},
      {"a tutorial done", "{}", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilds the fixture by hand for each case, or a prompt opened by the first would still be
    // showing in the second. The last case is torn down by the test framework as usual.
    TearDown();
    SetUp();
    // The offer is switched off so that the cases without a prompt do not open it in its place.
    RemoteConfigManager::SetActivatedValues({{"tutorial_prompt_dialog", c.record}, {"show_offer_on_first_open", "false"}});
    Tutorial::SetTutorialCompleted(c.completed);
    WelcomeDialog::OpenNextDialog();
    Frames(5);
    EXPECT_EQ(Showing<TutorialPromptDialog>() != nullptr, c.prompt);
  }
}

}  // namespace

// Each sibling app greets a new player by its own name; only the Ombrisk app says Ombrisk.
TEST(WelcomeMessageTest, EveryAppGreetsByItsOwnName) {
  // Collects the greetings seen so far; inserting one a second time reports false, which is how
  // two apps sharing a greeting are caught.
  std::set<std::string> greetings;
  for (const char* app : {"Poker", "Spin", "VL", "GLM", "Keno", "Ombrisk", "Corlith", "Brasswell"}) {
    std::string error;
    const std::optional<AppConfig> config = LoadAppConfig(AppConfigPath(app), error);
    // Stops the whole test at the first configuration that does not load, since the lines below
    // read from it.
    ASSERT_TRUE(config) << app << ": " << error;
    const std::string greeting = WelcomeDialog::WelcomeMessageFor(config->appName);
    // Compares two booleans, so it works both ways: the one app must have the word in its
    // greeting, and the other seven must not.
    EXPECT_EQ(greeting.find("OMBRISK") != std::string::npos, std::string(app) == "Ombrisk") << app << ": " << greeting;
    EXPECT_TRUE(greetings.insert(greeting).second) << app << " shares its greeting " << greeting;
  }
}
