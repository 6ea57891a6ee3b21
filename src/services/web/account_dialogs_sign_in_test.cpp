// The account dialogs and sign-in widgets as the app builds them, against the coordinator and the
// fake web service.
#include "services/web/account_dialogs.h"

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/content.h"
#include "engine/input_field.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "scenes/account_dialog_templates.h"
#include "services/web/login_widgets.h"
#include "services/web/sign_in_test_fixture.h"

namespace {

// Paths of the sign-in and record upload requests, used to pick those requests out of the fake
// service's log.
constexpr const char* kSso = "/kw_api/single_signin/";
constexpr const char* kUpload = "/kw_api/users/details_set/";

// Builds a successful sign-in reply. Level 6 and 300 XP are fixed, and the merge dialog test
// expects exactly these under "Account Stats".
std::string AccountReply(int kwid, std::int64_t credits, const std::string& token) {
  return R"({"success": true, "kwid": )" + std::to_string(kwid) + R"(, "credits": )" + std::to_string(credits) +
         R"(, "handsPlayed": 5, "level": 6, "xp": 300, "token": ")" + token + R"(", "loginStamp": 31})";
}

class AccountSignInTest : public SignInTest {
protected:
  void SetUp() override {
    SignInTest::SetUp();
    // The coordinator asks through the merge dialog, as in the app.
    FederatedUserSystem::SetAccountMergePrompt(nullptr);
    // The dialog keys appear three times: in these templates, in the manifest text and in the load
    // list. A dialog added to the fixture needs an entry in each.
    scenes::RegisterAccountDialogTemplates();
    ASSERT_TRUE(engine::Content::LoadManifestText(R"({"assets": [
        {"key": "LoginDialog", "type": "prefab"}, {"key": "RegisterDialog", "type": "prefab"},
        {"key": "AccountMergeDialog", "type": "prefab"}, {"key": "AccountMergeConfirmationDialog", "type": "prefab"},
        {"key": "DeleteAccountDialog", "type": "prefab"}]})"));
    const engine::Task<void> loaded = DialogSystem::Instance()->LoadDialogsAsync(
        {ComponentReferenceDialog("LoginDialog"), ComponentReferenceDialog("RegisterDialog"),
         ComponentReferenceDialog("AccountMergeDialog"), ComponentReferenceDialog("AccountMergeConfirmationDialog"),
         ComponentReferenceDialog("DeleteAccountDialog")});
    // A failed load stops here, before a test body can look for dialogs that do not exist.
    ASSERT_TRUE(Settle([loaded] { return loaded.IsCompleted(); }));
  }

  // Dialogs open over several steps, so a push is followed by this wait. The result is null when
  // the dialog does not appear, and callers assert on it before use.
  template <typename T>
  T* WaitFor() {
    Settle([] { return DialogSystem::Find<T>() && DialogSystem::Find<T>()->IsOpen(); });
    return DialogSystem::Find<T>();
  }
  static void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    // Raising the event directly would get past a locked button, so the lock is checked first. A
    // press that should be impossible therefore fails the test. The assertions end only this
    // helper, not the calling test.
    ASSERT_TRUE(button->interactable);
    button->onClick.Raise();
  }
  static void Fill(engine::InputField* field, const std::string& text) {
    ASSERT_NE(field, nullptr);
    field->SetText(text);
  }
  // A device on account 77 whose e-mail sign-in finds account 88: the merge dialog is up.
  AccountMergeDialog* AskForAccount88() {
    // Needs StartAs77 first, which leaves the service replying with account 88.
    FederatedUserSystem::EmailSignIn("bob@example.com", "pw-bob", false);
    return WaitFor<AccountMergeDialog>();
  }
  // Starts with a stored session for account 77 and a service that confirms it. Only after set-up
  // has settled does the sign-in route switch to account 88; switching earlier would give the
  // start-up sign-in the wrong account. The log is cleared last, so requests made while starting
  // do not count in the tests.
  void StartAs77() {
    SeedSignedIn(77, 4000, 10, "tok-1");
    service.SetRoute(Sso(AccountReply(77, 4000, "tok-1")));
    Start();
    ASSERT_TRUE(SettleSetUp());
    service.SetRoute(Sso(AccountReply(88, 9000, "tok-88")));
    service.SetRoute(Upload());
    service.ClearLog();
  }
  // Checks both the user in memory and the stored token, since a half-finished switch could change
  // one without the other.
  void ExpectStillAccount77() {
    EXPECT_EQ(FederatedUserSystem::GetUser().kwid, 77);
    EXPECT_EQ(FederatedUserSystem::GetUser().credits, 4000);
    EXPECT_EQ(Persistence::LoginToken(), "tok-1");
  }
};

// ---- the merge dialog

TEST_F(AccountSignInTest, TheMergeDialogShowsBothRecordsAndTakesTheAccountOnlyWhenConfirmed) {
  StartAs77();
  AccountMergeDialog* merge = AskForAccount88();
  ASSERT_NE(merge, nullptr);
  // The literals pin the markup as well as the values. The account's 9000, 6 and 300 come from
  // AccountReply, while the device side shows its own record.
  EXPECT_EQ(merge->deviceStatsLabel->text,
            "<b>Current Stats</b>\n<size=34><i>Credits: </i>4000\n<i>Level: </i>4\n<i>XP: </i>0");
  EXPECT_EQ(merge->accountStatsLabel->text,
            "<b>Account Stats</b>\n<size=34><i>Credits: </i>9000\n<i>Level: </i>6\n<i>XP: </i>300");

  // Returning from the confirmation answers nothing and leaves the choice open.
  Press(merge->accountStatsBtn);
  auto* confirmation = WaitFor<AccountMergeConfirmationDialog>();
  ASSERT_NE(confirmation, nullptr);
  Press(confirmation->returnBtn);
  Settle([] { return !DialogSystem::Find<AccountMergeConfirmationDialog>(); });
  // Extra steps give a late, unwanted answer time to arrive before the state is checked.
  for (int i = 0; i < 30; ++i) Step();
  // The same pointer shows that the dialog stayed open and was not replaced by a new one.
  EXPECT_EQ(DialogSystem::Find<AccountMergeDialog>(), merge);
  ExpectStillAccount77();

  Press(merge->accountStatsBtn);
  confirmation = WaitFor<AccountMergeConfirmationDialog>();
  ASSERT_NE(confirmation, nullptr);
  Press(confirmation->confirmBtn);
  // The stored token marks the switch to the account. The requests that follow it are settled
  // separately before the uploads are examined.
  ASSERT_TRUE(Settle([] { return Persistence::LoginToken() == "tok-88"; }));
  ASSERT_TRUE(SettleRequests());
  EXPECT_EQ(FederatedUserSystem::GetUser().kwid, 88);
  EXPECT_FALSE(DialogSystem::Find<AccountMergeDialog>());
  const auto uploads = RequestsTo(kUpload);
  // Without this check the loop below would pass on an empty list.
  ASSERT_FALSE(uploads.empty());
  // The id and token must change together: an upload naming account 88 with the old token, or the
  // reverse, would mix two accounts.
  for (const auto& upload : uploads) {
    EXPECT_EQ(Field(upload.body, "kwid"), "88");
    EXPECT_EQ(Field(upload.body, "token"), "tok-88");
  }
}

TEST_F(AccountSignInTest, AMergeDialogThatEndsWithoutAChoiceCancelsTheSignIn) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*end)(AccountMergeDialog&);
  };
  // The rows end the dialog by different routes: its own cancel handler, a close, a close caused
  // by another dialog, and destruction of its object without a close.
  const Case cases[] = {
      {"cancel button", [](AccountMergeDialog& dialog) { dialog.cancelSignInBtn->onClick.Raise(); }},
      {"closed", [](AccountMergeDialog& dialog) { dialog.Close(); }},
      {"another dialog closes the others", [](AccountMergeDialog&) {
         DialogSystem::CloseOthers(*DialogSystem::Find<FirstLoginDialog>());
       }},
      {"destroyed", [](AccountMergeDialog& dialog) { dialog.Object().Destroy(); }},
  };
  StartAs77();
  // Another dialog for CloseOthers to keep.
  DialogSystem::Push<FirstLoginDialog>(DialogSystem::OpenMethod::Stack);
  ASSERT_NE(WaitFor<FirstLoginDialog>(), nullptr);
  // One start serves all rows, because a cancelled merge leaves the device on account 77, ready
  // for the next sign-in.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AccountMergeDialog* merge = AskForAccount88();
    ASSERT_NE(merge, nullptr);
    // Cleared once the dialog is up, so that uploads found later belong to the cancel.
    service.ClearLog();
    // Read before the dialog ends, since the cancel may raise the event within that call and a
    // later reading would wait for a change that has already happened.
    const int before = stateChanges;
    c.end(*merge);
    ASSERT_TRUE(Settle([this, before] { return stateChanges > before; })) << "the sign-in ends";
    ASSERT_TRUE(Settle([] { return !DialogSystem::Find<AccountMergeDialog>(); }));
    ASSERT_TRUE(SettleRequests());
    ExpectStillAccount77();
    // A cancelled merge must upload neither record.
    EXPECT_TRUE(RequestsTo(kUpload).empty());
  }
}

TEST_F(AccountSignInTest, CancellingTheMergeAlsoClosesTheLoginDialog) {
  StartAs77();
  DialogSystem::Push<LoginDialog>(DialogSystem::OpenMethod::Stack);
  auto* login = WaitFor<LoginDialog>();
  ASSERT_NE(login, nullptr);
  Fill(login->emailField, "bob@example.com");
  Fill(login->passwordField, "pw-bob");
  Press(login->signInBtn);
  // The press has locked the button and the merge question is still unanswered, so no second
  // sign-in can start from this dialog.
  EXPECT_FALSE(login->signInBtn->interactable);
  auto* merge = WaitFor<AccountMergeDialog>();
  ASSERT_NE(merge, nullptr);
  Press(merge->cancelSignInBtn);
  // The login dialog is closed by the merge dialog's cancel handler, together with the merge
  // dialog itself.
  ASSERT_TRUE(Settle([] { return !DialogSystem::Find<LoginDialog>() && !DialogSystem::Find<AccountMergeDialog>(); }));
  ExpectStillAccount77();
}

// Uses a prompt of its own and asks it directly, so the coordinator plays no part and the answers
// land in local variables. An empty optional means that no answer has come yet.
TEST_F(AccountSignInTest, ASecondMergeQuestionWhileOneIsOpenIsDeclined) {
  Start();
  ASSERT_TRUE(SettleSetUp());
  AccountMergeDialogPrompt prompt;
  std::optional<bool> first, second;
  UserData device, account;
  device.kwid = 77;
  account.kwid = 88;
  prompt.Ask(device, account, [&first](bool take) { first = take; });
  prompt.Ask(device, account, [&second](bool take) { second = take; });
  // Checked without a step in between: the refusal has to arrive inside the second Ask.
  EXPECT_EQ(second, std::optional<bool>(false));
  auto* merge = WaitFor<AccountMergeDialog>();
  ASSERT_NE(merge, nullptr);
  // Tests for an empty optional, so it fails on any answer, including false.
  EXPECT_FALSE(first);
  // Calls the dialog's callback directly and skips the confirmation, which passes on a copy of
  // this same callback.
  merge->chosenStatsCallback(account, false);
  EXPECT_EQ(first, std::optional<bool>(true));
  // A later cancel or the dialog's end does not answer again.
  merge->CancelSignInPressed();
  Settle([] { return !DialogSystem::Find<AccountMergeDialog>(); });
  EXPECT_EQ(first, std::optional<bool>(true));
}

// ---- the sign-up dialog

TEST_F(AccountSignInTest, ASuccessfulSignUpClosesTheLoginDialogAtOnceAndItselfASecondLater) {
  Start();
  ASSERT_TRUE(SettleSetUp());
  DialogSystem::Push<LoginDialog>(DialogSystem::OpenMethod::Stack);
  DialogSystem::Push<RegisterDialog>(DialogSystem::OpenMethod::Stack);
  auto* registration = WaitFor<RegisterDialog>();
  ASSERT_NE(registration, nullptr);
  ASSERT_NE(DialogSystem::Find<LoginDialog>(), nullptr);
  // A refusal first: the dialog's own text, and the handlers stay for the next attempt.
  service.SetRoute(Sso(R"({"success": false, "msg": "nickname"})"));
  // The address is well formed and the passwords match, so the dialog's own checks pass and the
  // refusal comes from the service.
  Fill(registration->emailField, "ann@example.com");
  Fill(registration->passwordField, "pw-ann");
  Fill(registration->confirmPasswordField, "pw-ann");
  Press(registration->registerBtn);
  ASSERT_TRUE(Settle([this] { return !loginFails.empty(); }));
  EXPECT_EQ(registration->statusLabel->text, "This nickname is already in use");
  EXPECT_TRUE(registration->IsSubscribed());

  service.SetRoute(Sso(AccountReply(77, 5000, "tok-77")));
  // Press also proves that the refusal unlocked the button again.
  Press(registration->registerBtn);
  ASSERT_TRUE(Settle([registration] { return registration->statusLabel->text == "Sign up successful"; }));
  // The last sign-in request is the retry; "1" comes from the true that RegisterDialog passes to
  // EmailSignIn.
  EXPECT_EQ(Field(RequestsTo(kSso).back().body, "isSignup"), "1");
  // Twenty steps must stay within the one-second delay: the login dialog is gone by then, but the
  // sign-up dialog still shows its message.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FALSE(DialogSystem::Find<LoginDialog>());
  EXPECT_EQ(DialogSystem::Find<RegisterDialog>(), registration);
  ASSERT_TRUE(Settle([] { return !DialogSystem::Find<RegisterDialog>(); }));
}

// ---- widgets

struct Widgets {
  ShowIfLoggedIn* signedIn;
  HideIfLoggedIn* guest;
  LoginButton* web;
  LoginButton* google;
  LoginButton* facebook;
  LoginButton* apple;
  LoginToLinkText* link;
};

class SignInWidgetsTest : public AccountSignInTest {
protected:
  // The sign-in panel as the lobby builds it, opened.
  Widgets MakePanel() {
    engine::SceneObject& panel = scenes::AddSignInPanel(engine::CreateObject("Lobby"));
    // Activating the panel and running one step lets the widgets start and set their visibility
    // before a test looks at them.
    panel.SetActive(true);
    Step();
    const auto find = [&panel](const char* name) { return panel.FindInSubtree(name); };
    // The values fill Widgets in the order its members are declared. Four of them share the type
    // LoginButton, so a swapped pair would compile and only show up as odd test results.
    return {find("SignedInText")->GetComponent<ShowIfLoggedIn>(),
            find("GuestText")->GetComponent<HideIfLoggedIn>(),
            find("SignInButton")->GetComponent<LoginButton>(),
            find("GoogleSignInButton")->GetComponent<LoginButton>(),
            find("FacebookSignInButton")->GetComponent<LoginButton>(),
            find("AppleSignInButton")->GetComponent<LoginButton>(),
            find("LinkFacebookText")->GetComponent<LoginToLinkText>()};
  }
  // The cast relies on the fixture offering StandInLoginService objects. Ask only for a provider
  // that was passed to Start.
  StandInLoginService& Service(Provider provider) {
    return *static_cast<StandInLoginService*>(FederatedUserSystem::GetLoginService(provider));
  }
  // Sets what the next sign-in with this service returns, so it has to run before the button is
  // pressed.
  static void SignInWith(StandInLoginService& service, const std::string& token) {
    SocialLoginServiceUserData data;
    data.Token = token;
    service.nextSignIn = data;
  }
  // Reads the widget object's own active flag and not the state of its parents.
  static bool Shows(const engine::Component* widget) { return widget->Object().ActiveSelf(); }
};

TEST_F(SignInWidgetsTest, TheButtonsFollowTheSignInAndAnUnofferedProviderStaysHidden) {
  // Apple is left out on purpose, so its button must stay hidden both before and after the
  // sign-in.
  Start({Provider::Google, Provider::Facebook});
  ASSERT_TRUE(SettleSetUp());
  const Widgets widgets = MakePanel();
  EXPECT_TRUE(Shows(widgets.guest));
  EXPECT_FALSE(Shows(widgets.signedIn));
  EXPECT_TRUE(Shows(widgets.web));
  EXPECT_TRUE(Shows(widgets.google));
  EXPECT_TRUE(Shows(widgets.facebook));
  EXPECT_FALSE(Shows(widgets.apple)) << "not offered by this build";
  EXPECT_EQ(widgets.link->text->text, "") << "a guest is not asked to link";

  SignInWith(Service(Provider::Google), "google-token");
  service.SetRoute(Sso(AccountReply(77, 5000, "tok-77")));
  widgets.google->button->onClick.Raise();
  ASSERT_TRUE(Settle([&widgets] { return Shows(widgets.signedIn); }));
  EXPECT_FALSE(Shows(widgets.guest));
  EXPECT_FALSE(Shows(widgets.web));
  EXPECT_FALSE(Shows(widgets.google)) << "signed into Google";
  // Signing in with Google hides the web and Google buttons only; Facebook stays on offer as a
  // further link.
  EXPECT_TRUE(Shows(widgets.facebook));
  EXPECT_FALSE(Shows(widgets.apple));

  // The hint is read when the widget starts: a Google-only player is asked to link Facebook.
  EXPECT_EQ(MakePanel().link->text->text, LoginToLinkText::LinkText);
}

TEST_F(SignInWidgetsTest, APlayerSignedIntoFacebookIsNotAskedToLinkIt) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  SocialLoginServiceUserData facebook;
  facebook.Token = "facebook-token";
  // The temporary service exists only to supply the storage key. The data is stored before Start
  // so that the Facebook sign-in is restored during set-up.
  Persistence::Secrets().Set(StandInLoginService(Provider::Facebook).UserDataKey(), facebook.SerializeToJson());
  service.SetRoute(Sso(AccountReply(77, 4000, "tok-1")));
  Start({Provider::Facebook});
  ASSERT_TRUE(SettleSetUp());
  // Confirms the restored sign-in first, as otherwise the empty hint below could have another
  // cause.
  ASSERT_TRUE(FederatedUserSystem::IsSignedInto(Provider::Facebook));
  const Widgets widgets = MakePanel();
  EXPECT_EQ(widgets.link->text->text, "");
  EXPECT_FALSE(Shows(widgets.facebook));
}

TEST_F(SignInWidgetsTest, AFailedGameServerLinkStillShowsTheWebSignIn) {
  Start({Provider::Facebook});
  ASSERT_TRUE(SettleSetUp());
  const Widgets widgets = MakePanel();
  // No game-server session here, so the Facebook link fails and the service is signed out.
  SignInWith(Service(Provider::Facebook), "facebook-token");
  service.SetRoute(Sso(AccountReply(77, 5000, "tok-77")));
  // Taken before the press so that a state change raised at once is still counted.
  const int before = stateChanges;
  widgets.facebook->button->onClick.Raise();
  ASSERT_TRUE(Settle([this, before] { return stateChanges > before; }));
  ASSERT_TRUE(SettleRequests());
  // The two results are separate: the web account remains signed in although the Facebook service
  // has been signed out, which is why its button is shown again.
  EXPECT_TRUE(FederatedUserSystem::IsSignedIn()) << "the web sign-in stands";
  EXPECT_FALSE(Service(Provider::Facebook).IsLoggedIn());
  EXPECT_TRUE(Shows(widgets.signedIn));
  EXPECT_FALSE(Shows(widgets.guest));
  EXPECT_TRUE(Shows(widgets.facebook)) << "Facebook can be tried again";
}

TEST_F(SignInWidgetsTest, TheLoadingScreenPromptShowsInItsSessionsOnly) {
  struct Case {
    int session;
    bool shown;
  };
  // The prompt appears in sessions 3, 6, 9, 12 and 15, then in 16 but not in 17 or 40. The rows
  // are not independent: the calls leave a stored setting behind, which the last line reads, so
  // keep them in ascending order.
  const Case cases[] = {{1, false}, {2, false}, {3, true},  {4, false}, {6, true},   {9, true},
                        {12, true}, {14, false}, {15, true}, {16, true}, {17, false}, {40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.session);
    EXPECT_EQ(SocialLoginLoadingScreen::ShowsInSession(c.session), c.shown);
  }
  EXPECT_EQ(engine::StoredSettings::GetInt(SocialLoginLoadingScreen::SeenAfterSession15Key, 0), 1);
}

TEST_F(SignInWidgetsTest, ThePromptIsNeverShownToAWebAccountAndHidesOnceOneSignsIn) {
  Start();
  ASSERT_TRUE(SettleSetUp());
  // Session 3 is one in which the prompt shows, and it has to be stored before the prompt is
  // created.
  engine::StoredSettings::SetInt(Persistence::SessionKey, 3);
  engine::SceneObject& screen = engine::CreateObject("Loading");
  scenes::AddSocialLoginPrompt(screen);
  Step();
  engine::SceneObject* prompt = screen.FindInSubtree("SocialLoginPromptCanvas");
  // Ends the test if the prompt never showed, since waiting for it to hide would then prove
  // nothing.
  ASSERT_TRUE(prompt->ActiveSelf());

  service.SetRoute(Sso(AccountReply(77, 5000, "tok-77")));
  FederatedUserSystem::EmailSignIn("ann@example.com", "pw-ann", false);
  ASSERT_TRUE(Settle([prompt] { return !prompt->ActiveSelf(); }));

  // A second prompt, created while the account is signed in. The test has not changed the stored
  // session, so the account is what keeps this one hidden from its start.
  engine::SceneObject& later = engine::CreateObject("LaterLoading");
  scenes::AddSocialLoginPrompt(later);
  Step();
  EXPECT_FALSE(later.FindInSubtree("SocialLoginPromptCanvas")->ActiveSelf());
}

}  // namespace
