/*
 * Checks which dialog a press on the friends button opens, depending on how Facebook is signed in.
 * SetUp builds a temporary file root, a fake game server and a button object, SignIn drives a
 * whole Facebook login with a chosen outcome, and Press raises the click and waits for a dialog. A
 * test may press before SignIn to cover the signed-out case. SignIn leaves no dialog open, so
 * whatever is counted afterwards came from the press.
 */
#include "lobby/open_dialog_buttons.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/paths.h"
#include "game_server_fake.h"
#include "lobby/profile_dialogs.h"
#include "platform/facebook_kit.h"
#include "platform/social_network_sdk.h"
#include "services/web/facebook_login.h"
#include "services/web/file_cache.h"
#include "services/web/sign_in_test_fixture.h"
#include "startup/shell_hooks.h"

namespace {

namespace fs = std::filesystem;
using Outcome = platform::DesktopFacebookKit::Outcome;

// The friends button over the real Facebook service of the desktop kit, signed in or not.
class FriendsButtonTest : public SignInTest {
protected:
  void SetUp() override {
    SignInTest::SetUp();
    ShellHooks::Install();
    // The process id keeps runs going on at the same time out of each other's directory.
    root = fs::temp_directory_path() / ("friends_button_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Paths::SetRootForTests(root);
    platform::SocialNetworkSdk::ResetForTests();
    FacebookLogin::Register();
    DialogSystem::RegisterDefaultTemplate<FriendsDialog>();
    button = &engine::CreateObject("FriendsButton");
    button->AddComponent<engine::Button>();
    button->AddComponent<OpenFriendsDialogButton>();
    // The game server links the Facebook account; without one the sign-in is undone.
    gameServer = std::make_unique<fakes::FakeGameServer>(nlohmann::json{{"serverKey", ""}});
    setenv("TRESMONTE_GAME_SERVER_URL", gameServer->BaseUrl().c_str(), 1);
    Start({Provider::Facebook});
    ASSERT_TRUE(SettleSetUp());
  }
  void TearDown() override {
    // Waits for pending cache work first, as a late write could otherwise land in the directory
    // while it is being removed.
    FileCache::WaitUntilIdle();
    unsetenv("TRESMONTE_GAME_SERVER_URL");
    SignInTest::TearDown();
    platform::SocialNetworkSdk::ResetForTests();
    engine::Paths::ResetForTests();
    fs::remove_all(root);
  }
  void SignIn(Outcome outcome) {
    // The reply has to be in place before the login starts, since the login asks the service for
    // it.
    service.SetRoute(Sso(R"({"success": true, "kwid": 77, "credits": 5000, "token": "tok-2", "loginStamp": 12})"));
    dynamic_cast<platform::DesktopFacebookKit&>(platform::FacebookKit::Current()).nextOutcome = outcome;
    FederatedUserSystem::SocialLogIn(Provider::Facebook);
    ASSERT_TRUE(Settle([] { return FederatedUserSystem::IsSignedInto(Provider::Facebook); }));
    ASSERT_TRUE(SettleRequests());
    // Checked a second time because the sign-in can be reported before the account is linked, and
    // a failed link takes it back.
    ASSERT_TRUE(FederatedUserSystem::IsSignedInto(Provider::Facebook));
    // A dialog left over from the login would end the wait in Press at once and be counted by the
    // tests.
    for (Dialog* dialog : DialogSystem::ActiveDialogs()) dialog->Close();
    ASSERT_TRUE(Settle([] { return DialogSystem::ActiveDialogs().empty(); }));
  }
  void Press() {
    button->GetComponent<engine::Button>()->onClick.Raise();
    // The result of the wait is not checked here: if nothing opens, the expectations of the test
    // fail instead.
    Settle([] { return !DialogSystem::ActiveDialogs().empty(); });
  }

  fs::path root;
  std::unique_ptr<fakes::FakeGameServer> gameServer;
  engine::SceneObject* button = nullptr;
};

TEST_F(FriendsButtonTest, LimitedTrackingShowsTheMessageAndNeverTheFriendsView) {
  SignIn(Outcome::Limited);
  Press();
  EXPECT_EQ(Shown<FriendsDialog>(), 0);
  EXPECT_EQ(GenericDialogTitles(), std::vector<std::string>{"Friends"});
  const auto* message = DialogSystem::Find<GenericDialog>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->description,
            "This feature is unavailable when Limited\ntracking is enabled. Please enable tracking\nto access friend data "
            "from Facebook.");
}

TEST_F(FriendsButtonTest, OpensTheFriendsViewSignedOutOrWithFullTracking) {
  Press();
  EXPECT_EQ(Shown<FriendsDialog>(), 1) << "signed out";
  DialogSystem::Find<FriendsDialog>()->Close();
  ASSERT_TRUE(Settle([] { return DialogSystem::ActiveDialogs().empty(); }));
  SignIn(Outcome::Success);
  Press();
  EXPECT_EQ(Shown<FriendsDialog>(), 1);
  EXPECT_EQ(Shown<GenericDialog>(), 0);
}

}  // namespace
