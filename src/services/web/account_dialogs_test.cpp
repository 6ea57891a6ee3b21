/*
 * Exercises the terms, sign-up, about, forced-upgrade, banned and self-suspension dialogs on bare
 * scene objects, wired with just the widgets a case looks at. Results are read back from stored
 * settings, the recorded list of opened URLs, recorded analytics calls and widget state. The
 * controllers and managers hold static state that outlives a test, so the fixture resets it before
 * the body runs. A dialog is brought up by calling OnCreated directly or by letting Step do it,
 * and its fields must be wired before that. What follows a close is checked after Settle, since
 * closing takes several steps.
 */
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/input_field.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "engine/toggle.h"
#include "lobby/about_dialog.h"
#include "lobby/responsible_play_dialog.h"
#include "lobby/terms_of_service_controller.h"
#include "lobby/terms_of_service_dialog.h"
#include "lobby/welcome_notification_controller.h"
#include "platform/url_opener.h"
#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/telemetry/velkrin.h"
#include "services/web/persistence.h"
#include "services/web/player_suspension_manager.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"

namespace {

// Shared fixture for these cases. Its helpers are static and build the smallest widget tree a
// dialog needs, so a test states just the parts that matter to it.
class AccountDialogsTest : public engine::EngineTest {
protected:
  // The engine comes up first and settings move to memory next, so that the resets and the user id
  // written after them work on test data. The id goes in last, leaving one known player in place
  // when the body starts.
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Persistence::ResetForTests();
    RemoteConfigManager::ResetForTests();
    PlayerSuspensionManager::ResetForTests();
    TermsOfServiceController::ResetForTests();
    WelcomeNotificationController::ResetForTests();
    Velkrin::ResetForTests();
    DialogSystem::ResetForTests();
    AppConstants::ResetForTests();
    platform::UrlOpener::ResetForTests();
    engine::StoredSettings::SetString(Persistence::UserIdKey, "player-1");
  }
  // The engine fixture goes down last, in the reverse of SetUp, so the resets before it still run
  // with the engine in place.
  void TearDown() override {
    PlayerSuspensionManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    TermsOfServiceController::ResetForTests();
    platform::UrlOpener::ResetForTests();
    EngineTest::TearDown();
  }
  // Gives a live view of the recorder's list, so a later call sees URLs opened in between. The
  // reference cast throws std::bad_cast if the current opener is not the recording one, which
  // fails the test instead of reading a wrong object.
  static const std::vector<std::string>& Opened() {
    return dynamic_cast<platform::RecordingUrlOpener&>(platform::UrlOpener::Current()).opened;
  }
  // The caption sits on a child object, because the terms dialog finds it through a search of the
  // button's children. Starting it as "ACCEPT" makes the later change to "ACCEPTED" visible.
  static engine::Button& AddButton(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = parent.AddChild(name);
    auto& button = object.AddComponent<engine::Button>();
    object.AddChild(name + "Label").AddComponent<engine::Text>().text = "ACCEPT";
    return button;
  }
  static engine::Text& AddText(engine::SceneObject& parent, const std::string& name) {
    return parent.AddChild(name).AddComponent<engine::Text>();
  }
  // Lets a close's exit wait and clean-up run.
  static void Settle() {
    for (int i = 0; i < 30; ++i) Step();
  }
};

// ---- terms

TEST_F(AccountDialogsTest, AcceptingStoresTheVersionAndTodayAndKeepsTheFirstDate) {
  // 23:00 on 15 March is one hour before midnight UTC, so the date is fixed and the later 30-day
  // jump lands on a predictable day.
  engine::Clock::SetFixed(std::chrono::sys_days{std::chrono::year_month_day{std::chrono::year{2024}, std::chrono::month{3}, std::chrono::day{15}}} + std::chrono::hours{23});
  // With no version stored yet, the terms count as current; a stored version that differs is what
  // makes them outdated, as the later steps show.
  EXPECT_TRUE(TermsOfServiceController::IsTOSCurrent());
  // The recorder must be installed before AcceptTOS, or the acceptance event would not be among
  // its calls.
  const auto analytics = Tolvane::RecordingVelkrinAdapter::Install(Tolvane::RecordingVelkrinAdapter::TypedName);
  TermsOfServiceController::AcceptTOS();
  // A stored date joins two parts with a plus sign: the version of the terms, then the day of
  // acceptance as month-day-year.
  EXPECT_EQ(engine::StoredSettings::GetString("TosFirstDate"), "09-29-2020+03-15-2024");
  EXPECT_EQ(engine::StoredSettings::GetString("TosCurrentDate"), "09-29-2020+03-15-2024");
  EXPECT_EQ(engine::StoredSettings::GetString("TosCurrentVersion"), "09-29-2020");
  // Asserted rather than expected, because calling back() on an empty list would be undefined
  // behaviour.
  ASSERT_FALSE(analytics->calls.empty());
  EXPECT_EQ(analytics->calls.back().operation, "LogTosAccepted");
  EXPECT_EQ(Tolvane::RecordingVelkrinAdapter::ArgumentText(analytics->calls.back().arguments[0]), "09-29-2020");

  // Puts an older version in the store, as if the terms had changed since the player accepted
  // them.
  engine::StoredSettings::SetString("TosCurrentVersion", "01-01-2019");
  EXPECT_FALSE(TermsOfServiceController::IsTOSCurrent());
  // Thirty days after 15 March is 14 April. The second acceptance must move the current date there
  // and leave the first date alone.
  engine::Clock::Advance(std::chrono::hours{24 * 30});
  TermsOfServiceController::AcceptTOS();
  EXPECT_EQ(engine::StoredSettings::GetString("TosFirstDate"), "09-29-2020+03-15-2024");
  EXPECT_EQ(engine::StoredSettings::GetString("TosCurrentDate"), "09-29-2020+04-14-2024");
  EXPECT_TRUE(TermsOfServiceController::IsTOSCurrent());
}

// The two moments lie one second apart on either side of UTC midnight. At +14 h the first is
// already 16 March locally, and at -11 h the second is still 15 March, so a date taken from local
// time would fail in one zone or the other.
TEST_F(AccountDialogsTest, TheAcceptanceDateIsTheUtcDateInEveryZone) {
  using namespace std::chrono;
  const std::pair<sys_seconds, const char*> cases[] = {
      {sys_days{year{2024} / 3 / 15} + 23h + 59min + 59s, "09-29-2020+03-15-2024"},
      {sys_days{year{2024} / 3 / 16}, "09-29-2020+03-16-2024"},
  };
  for (const auto offset : {14h, -11h}) {
    engine::Clock::SetLocalOffset(offset);
    for (const auto& [moment, accepted] : cases) {
      engine::Clock::SetFixed(moment);
      TermsOfServiceController::AcceptTOS();
      EXPECT_EQ(engine::StoredSettings::GetString("TosCurrentDate"), accepted) << "offset " << offset.count() << " h";
    }
  }
}

// Runs the same dialog in both modes: asking for acceptance hides the close button and enables
// accept, while plain viewing does the opposite and relabels the accept button.
TEST_F(AccountDialogsTest, ADialogThatAsksForAcceptanceHasNoCloseButton) {
  engine::SceneObject& root = engine::CreateObject("Terms");
  auto& dialog = root.AddComponent<AlternativeTermsOfServiceDialog>();
  dialog.acceptBtn = &AddButton(root, "Accept");
  dialog.closeButton = &AddButton(root, "Close");
  dialog.subTitle = &AddText(root, "SubTitle");
  dialog.OnCreated();
  // Session 1 selects the welcome wording; a later session with an outdated version gets the
  // changed-terms text instead.
  engine::StoredSettings::SetInt(Persistence::SessionKey, 1);
  AppConfig config = AppConstants::Config();
  // Mixed case on purpose: the subtitle is expected to show the configured name in capitals.
  config.appName = "Keno Nights";
  AppConstants::Configure(config);
  dialog.InitialiseDisplay(true);
  EXPECT_FALSE(dialog.closeButton->Object().ActiveSelf());
  EXPECT_TRUE(dialog.acceptBtn->interactable);
  EXPECT_EQ(dialog.subTitle->text, "WELCOME TO THE ORIGINAL KENO NIGHTS");
  dialog.InitialiseDisplay(false);
  EXPECT_TRUE(dialog.closeButton->Object().ActiveSelf());
  EXPECT_FALSE(dialog.acceptBtn->interactable);
  EXPECT_EQ(dialog.acceptBtn->Object().GetComponentInChildren<engine::Text>()->text, "ACCEPTED");
}

// Session 4 together with an older stored version is what leads to the changed-terms subtitle.
// Both are stored before Step, which brings the dialog up and fills in the text.
TEST_F(AccountDialogsTest, ALaterSessionAfterAVersionChangeSaysTheTermsChanged) {
  engine::StoredSettings::SetInt(Persistence::SessionKey, 4);
  engine::StoredSettings::SetString("TosCurrentDate", "01-01-2019+02-03-2019");
  engine::StoredSettings::SetString("TosCurrentVersion", "01-01-2019");
  engine::SceneObject& root = engine::CreateObject("Terms");
  auto& dialog = root.AddComponent<TermsOfServiceDialog>();
  dialog.acceptBtn = &AddButton(root, "Accept");
  dialog.subTitle = &AddText(root, "SubTitle");
  Step();
  EXPECT_TRUE(TermsOfServiceDialog::IsOpen());
  EXPECT_EQ(dialog.subTitle->text, TermsOfServiceDialog::TosHasChanged);
}

TEST_F(AccountDialogsTest, ClosingATermsDialogInTheFirstSessionOpensTheWelcomeAcceptedOrNot) {
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "closed");
    // Clears the count left by the previous round, so an OpenCount of 1 belongs to this round
    // alone.
    WelcomeNotificationController::ResetForTests();
    engine::StoredSettings::SetInt(Persistence::SessionKey, 1);
    engine::SceneObject& root = engine::CreateObject("Terms");
    auto& dialog = root.AddComponent<TermsOfServiceDialog>();
    dialog.acceptBtn = &AddButton(root, "Accept");
    Step();
    if (accept)
      dialog.OnAccept();
    else
      dialog.Close();
    Settle();
    EXPECT_EQ(WelcomeNotificationController::OpenCount(), 1);
    EXPECT_FALSE(TermsOfServiceDialog::IsOpen());
  }
}

// With nothing stored the first request opens the dialog. Once the stored version equals the app's
// own, the same request leaves the count at 1.
TEST_F(AccountDialogsTest, TheTermsOpenOnlyWhenTheAcceptedVersionIsNotThisAppsOne) {
  TermsOfServiceController::OpenTermsOfServiceDialog(true);
  EXPECT_EQ(TermsOfServiceController::OpenCount(), 1);
  engine::StoredSettings::SetString("TosCurrentVersion", std::string(AppConstants::TosVersion));
  TermsOfServiceController::OpenTermsOfServiceDialog(true);
  EXPECT_EQ(TermsOfServiceController::OpenCount(), 1);
}

TEST_F(AccountDialogsTest, LegalLinksOpenThePagesWithTheSwitchOffAndWaitForTheDialogsWithItOn) {
  // Opening a link is a routine that needs a component to run on, so a plain one serves as host.
  auto& host = engine::CreateObject("Host").AddComponent<engine::Component>();
  int stalled = 0;
  host.StartRoutine(TermsOfServiceController::OpenTermsAndConditionsDialog([&stalled] { ++stalled; }, {}));
  Step();
  // Asserted because the next line indexes the list.
  ASSERT_EQ(Opened().size(), 1u);
  EXPECT_EQ(Opened()[0], AppConstants::Urls::TermsOfService());
  EXPECT_EQ(stalled, 0);

  // With the alternative terms switched on, the link goes through the dialog system. As that is
  // marked not initialised, the routine calls the stall callback once and opens no page, so the
  // URL count stays at 1.
  RemoteConfigManager::SetActivatedValues({{"alternative_terms_of_service", "true"}});
  DialogSystem::dialogsInitialised = false;
  host.StartRoutine(TermsOfServiceController::OpenPrivacyPolicyDialog([&stalled] { ++stalled; }, {}));
  Step();
  EXPECT_EQ(stalled, 1);
  EXPECT_EQ(Opened().size(), 1u);
}

// A plain close answers false, as the second half shows. A confirmed dialog closes too, so its
// waiter must keep the earlier true.
TEST_F(AccountDialogsTest, TheSignUpWaiterKeepsItsFirstAnswer) {
  engine::SceneObject& root = engine::CreateObject("SignUp");
  auto& confirmed = root.AddComponent<SignUpTermsDialog>();
  // The caller holds the waiter; the dialog is gone after its close.
  const auto confirmedWaiter = confirmed.CompletionWaiter;
  confirmed.OnCreated();
  confirmed.OnConfirmPressed();
  Settle();
  ASSERT_TRUE(confirmedWaiter->HasResult());
  EXPECT_TRUE(confirmedWaiter->Result());

  auto& closed = engine::CreateObject("SignUp2").AddComponent<SignUpTermsDialog>();
  const auto waiter = closed.CompletionWaiter;
  closed.OnCreated();
  closed.Close();
  Settle();
  ASSERT_TRUE(waiter->HasResult());
  EXPECT_FALSE(waiter->Result());
}

TEST_F(AccountDialogsTest, TheSignUpBlurbNamesTheProvider) {
  engine::SceneObject& root = engine::CreateObject("SignUp");
  auto& dialog = root.AddComponent<SignUpTermsDialog>();
  dialog.Header = &AddText(root, "Header");
  dialog.Blurb = &AddText(root, "Blurb");
  dialog.SetService(FederatedUserSystem::SocialLoginProvider::Google);
  EXPECT_EQ(dialog.Header->text, "Terms");
  EXPECT_EQ(dialog.Blurb->text, "SIGN IN - This will connect your Google account and create a free Cardavel account. "
                                "By logging in you agree to the");
  dialog.SetService(FederatedUserSystem::SocialLoginProvider::None);
  // No provider gives an empty name, which leaves two spaces in the sentence.
  EXPECT_NE(dialog.Blurb->text.find("connect your  account"), std::string::npos);
}

// ---- about

TEST_F(AccountDialogsTest, TheAboutDialogShowsSupportIdAndVersionAndHidesLinksButResponsiblePlay) {
  engine::StoredSettings::SetString(Persistence::UserSupportIdKey, "SUP-1");
  engine::SceneObject& root = engine::CreateObject("About");
  auto& dialog = root.AddComponent<AboutDialog>();
  dialog.supportID = &AddText(root, "SupportId");
  dialog.version = &AddText(root, "Version");
  dialog.privacyPolicy = &AddButton(root, "Privacy");
  dialog.ccpa = &AddButton(root, "Ccpa");
  dialog.responsiblePlay = &AddButton(root, "ResponsiblePlay");
  // Set before Step, because the dialog decides which links to hide while it is being brought up.
  dialog.disableLinks = true;
  Step();
  EXPECT_EQ(dialog.supportID->text, "Support ID: SUP-1");
  EXPECT_EQ(dialog.version->text, "Version " + std::string(ApplicationInfo::VersionNumber()) + ".42");
  EXPECT_FALSE(dialog.privacyPolicy->Object().ActiveSelf());
  EXPECT_FALSE(dialog.ccpa->Object().ActiveSelf());
  EXPECT_TRUE(dialog.responsiblePlay->Object().ActiveSelf());
}

TEST_F(AccountDialogsTest, TheForcedUpgradeTextNamesTheApp) {
  engine::SceneObject& root = engine::CreateObject("Upgrade");
  auto& dialog = root.AddComponent<ForcedUpgradeDialog>();
  dialog.description = &AddText(root, "Description");
  // The placeholder appears twice so that replacing just the first one would fail.
  dialog.description->text = "Update <app name> now: <app name> has changed.";
  Step();
  EXPECT_EQ(dialog.description->text,
            "Update " + AppConstants::AppName() + " now: " + AppConstants::AppName() + " has changed.");
}

// ---- suspension

TEST_F(AccountDialogsTest, AnOrdinaryBuildsBannedDialogLiftsNoSuspension) {
  PlayerSuspensionManager::SuspendAccount();
  engine::SceneObject& root = engine::CreateObject("Banned");
  auto& dialog = root.AddComponent<BannedPlayerDialog>();
  dialog.clearSuspensionButton = &AddButton(root, "Clear");
  dialog.closeButton = &AddButton(root, "Close");
  dialog.OnCreated();
  Step();
  // Raises the click event directly, which works even on a hidden button, so the test proves more
  // than that the button cannot be seen.
  dialog.clearSuspensionButton->onClick.Raise();
#if defined(TRESMONTE_DEV_TOOLS) && TRESMONTE_DEV_TOOLS
  EXPECT_FALSE(PlayerSuspensionManager::IsSuspended(true));
#else
  EXPECT_FALSE(dialog.clearSuspensionButton->Object().ActiveSelf());
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(true));
  EXPECT_EQ(engine::StoredSettings::GetInt(PlayerSuspensionManager::SuspendKey), 1);
#endif
  // Closing this dialog asks the engine to quit, so a banned player does not get back to the game.
  dialog.closeButton->onClick.Raise();
  EXPECT_TRUE(engine::Engine::Instance().QuitRequested());
}

// Adds a fully wired suspension form to the shared fixture, already brought up when a test body
// starts.
class ConfirmSuspendDialogTest : public AccountDialogsTest {
protected:
  void SetUp() override {
    AccountDialogsTest::SetUp();
    engine::SceneObject& root = engine::CreateObject("Confirm");
    dialog = &root.AddComponent<ConfirmSuspendDialog>();
    dialog->input = &root.AddChild("Input").AddComponent<engine::InputField>();
    dialog->suspendButton = &AddButton(root, "Suspend");
    dialog->errorValidation = &root.AddChild("Error");
    dialog->firstCheckbox = &root.AddChild("First").AddComponent<engine::Toggle>();
    dialog->secondCheckbox = &root.AddChild("Second").AddComponent<engine::Toggle>();
    dialog->OnCreated();
    Step();
  }
  // Borrowed from the scene object that holds the component; the fixture must not delete it.
  ConfirmSuspendDialog* dialog = nullptr;
};

TEST_F(ConfirmSuspendDialogTest, TheWordAndBothBoxesSuspendAndOpenTheSupportEmail) {
  EXPECT_FALSE(dialog->errorValidation->ActiveSelf());
  // Lower case and surrounding spaces are accepted, so the typed word is trimmed and compared
  // without regard to case.
  dialog->input->SetText("  suspend ");
  dialog->firstCheckbox->SetIsOn(true);
  dialog->secondCheckbox->SetIsOn(true);
  dialog->suspendButton->onClick.Raise();
  // The suspension is stored as soon as the button is pressed, while the email is checked after
  // Settle, once the dialog has closed.
  EXPECT_EQ(engine::StoredSettings::GetInt(PlayerSuspensionManager::SuspendKey), 1);
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(true));
  Settle();
  ASSERT_EQ(Opened().size(), 1u);
  // A search with rfind limited to position 0 is a prefix test, so the link may carry more text
  // after the fixed body.
  EXPECT_EQ(Opened()[0].rfind("mailto:" + AppConstants::SupportEmail() +
                                  "?subject=Self%20Suspend%20Request&body=Please%20Suspend%20My%20Account",
                              0),
            0u);
}

// Three near misses: the right word with one box missing, once for either box, and both boxes with
// a longer word that merely starts with the right one. Each must leave the key absent, not just
// zero, and the dialog open.
TEST_F(ConfirmSuspendDialogTest, AWrongWordOrAnUntickedBoxShowsTheErrorOnly) {
  struct Case {
    const char* typed;
    bool first;
    bool second;
  };
  for (const Case& c : {Case{"SUSPEND", true, false}, Case{"SUSPEND", false, true}, Case{"suspended", true, true}}) {
    SCOPED_TRACE(c.typed);
    // Hides the error shown by the previous case; otherwise a leftover error would let this case
    // pass.
    dialog->ShowError(false);
    dialog->input->SetText(c.typed);
    dialog->firstCheckbox->SetIsOn(c.first);
    dialog->secondCheckbox->SetIsOn(c.second);
    dialog->suspendButton->onClick.Raise();
    EXPECT_TRUE(dialog->errorValidation->ActiveSelf());
    EXPECT_FALSE(engine::StoredSettings::HasKey(PlayerSuspensionManager::SuspendKey));
    EXPECT_FALSE(dialog->IsClosing());
  }
}

TEST_F(ConfirmSuspendDialogTest, BackingOutOpensNoSuspensionEmail) {
  dialog->Close();
  Settle();
  EXPECT_TRUE(Opened().empty());
  EXPECT_FALSE(engine::StoredSettings::HasKey(PlayerSuspensionManager::SuspendKey));
}

// Both dialogs offer the same static action, so the loop runs the two function pointers through
// one set of checks.
TEST_F(AccountDialogsTest, TheSelfSuspensionRequestFromEitherResponsiblePlayDialogReportsItsPlacement) {
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<SelfBanRequestDialog>();
  for (const auto& press : {&ResponsiblePlayDialog::SelfSuspendPressed, &ResponsiblePlayInfoDialog::SelfSuspendPressed}) {
    press();
    // Gives the requested dialog a few steps to appear before it is looked up.
    for (int i = 0; i < 5; ++i) Step();
    auto* request = DialogSystem::Find<SelfBanRequestDialog>();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->PlacementName(), "responsible_play");
    // Closed and settled within the round, so the next lookup cannot find this request and pass by
    // mistake.
    request->Close();
    Settle();
  }
}

}  // namespace
