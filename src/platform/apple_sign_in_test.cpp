/*
 * Drives the desktop sign-in provider through the entry points an app and its scripts use: a
 * client from AppleSignInClient::Create and outcomes set by word through ScriptedSignIn. The
 * fixture keeps settings in memory and installs the provider afresh for each test. Answers wait
 * until Update is called, so the second test records them in one list and looks at it before and
 * after pumping.
 */
#include "platform/apple_sign_in.h"

#include <gtest/gtest.h>

#include "engine/stored_settings.h"
#include "platform/scripted_sign_in.h"

namespace platform {
namespace {

class DesktopAppleSignInTest : public testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    // The resets must precede the install: this one drops the installed factory, and run
    // afterwards it would leave Create with an unsupported client.
    AppleSignInClient::ResetForTests();
    ScriptedSignIn::ResetForTests();
    InstallDesktopAppleSignIn();
  }
  void TearDown() override {
    AppleSignInClient::ResetForTests();
    ScriptedSignIn::ResetForTests();
  }
};

TEST_F(DesktopAppleSignInTest, IsOfferedOnlyByItsSettingAndAPlatformWithoutItNeverIs) {
  EXPECT_FALSE(AppleSignInClient::Create()->IsSupported()) << "off by default";
  engine::StoredSettings::SetInt(DesktopAppleSignIn::OfferedSettingKey, 1);
  EXPECT_TRUE(AppleSignInClient::Create()->IsSupported());
  AppleSignInClient::ResetForTests();
  // The setting is still 1 here, so it counts for the desktop provider only, not for the fallback
  // client.
  EXPECT_FALSE(AppleSignInClient::Create()->IsSupported());
}

TEST_F(DesktopAppleSignInTest, AnswersAsScriptedAndOnlyWhenPumped) {
  const auto client = AppleSignInClient::Create();
  std::vector<std::string> answers;
  const auto onError = [&answers](const AppleAuthorizationError& error) {
    answers.push_back(std::string("error ") + AppleAuthorizationErrorCodeName(error.code));
  };
  const auto onCredential = [&answers](const AppleCredential& credential) {
    answers.push_back("credential " + credential.user);
  };
  const auto onState = [&answers](AppleCredentialState state) {
    answers.push_back("state " + std::to_string(static_cast<int>(state)));
  };
  client->SetCredentialsRevokedCallback([&answers](const std::string&) { answers.push_back("revoked"); });
  std::string error;
  // The words steer three different answers, so none replaces another.
  for (const char* word : {"cancel", "revoked", "revocation"}) ASSERT_TRUE(ScriptedSignIn::SetNext("apple", word, error));
  client->LoginWithAppleId("n", onCredential, onError);
  client->GetCredentialState("u", onState, onError);
  EXPECT_TRUE(answers.empty());
  client->Update();
  // Each word steers one answer; the next ones are the defaults again.
  client->LoginWithAppleId("n", onCredential, onError);
  client->GetCredentialState("u", onState, onError);
  client->Update();
  // States are recorded by enum position: 0 is Revoked, 1 is Authorized. A single "revoked" shows
  // the notice is not repeated at the second pump.
  EXPECT_EQ(answers, (std::vector<std::string>{"error Canceled", "state 0", "revoked",
                                               std::string("credential ") + DesktopAppleSignIn::TestUser, "state 1"}));

  EXPECT_FALSE(ScriptedSignIn::SetNext("apple", "maybe", error));
  EXPECT_NE(error.find("not-found"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
