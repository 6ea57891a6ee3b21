/*
 * Drives the Apple sign-in from start-up to log-out against a scripted platform client. A test
 * sets the shared AppleScript, the fake client queues its answers and hands them out on Update,
 * and the checks then read the recorded calls, the sent requests, both stores and the log. Some
 * tests go through FederatedUserSystem, while others build an AppleLogin of their own and step it
 * with Run. The last test uses the desktop provider in place of the fake.
 */
#include "services/web/apple_login.h"

#include <gtest/gtest.h>

#include "engine/base64.h"
#include "engine/random.h"
#include "platform/apple_sign_in.h"
#include "platform/scripted_sign_in.h"
#include "services/web/sign_in_test_fixture.h"

namespace {

using platform::AppleAuthorizationError;
using platform::AppleAuthorizationErrorCode;
using platform::AppleCredential;
using platform::AppleCredentialState;

constexpr const char* kSso = "/kw_api/single_signin/";

std::string Base64Url(const std::string& bytes) {
  std::string text = engine::ToBase64(bytes);
  while (!text.empty() && text.back() == '=') text.pop_back();
  // The URL form of base64 replaces + and / and carries no padding; this is the form in which
  // IdentityTokenNonce reads the claims.
  for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
  return text;
}

// Only the middle part matters to IdentityTokenNonce; the header and ".sig" just supply the two
// dots it looks for. The nonce goes into the JSON unescaped, so it must hold no quotes or
// backslashes.
std::string TokenWithNonce(const std::string& nonce) {
  return Base64Url(R"({"alg":"none"})") + "." + Base64Url(R"({"sub":"apple-77","nonce":")" + nonce + R"("})") + ".sig";
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

struct AppleScript {
  bool supported = true;
  // Answers the next sign-in: the credential (its token made for the request's nonce when the
  // token is empty), else the error.
  std::optional<AppleCredential> credential;
  AppleAuthorizationError signInError{AppleAuthorizationErrorCode::Canceled, "Cancelled", "", ""};
  // When empty, the credential check answers with an error instead of a state.
  std::optional<AppleCredentialState> state = AppleCredentialState::Authorized;
  // The nonces as the client received them, so already hashed, in the order of the sign-ins.
  std::vector<std::string> nonces;
  std::vector<std::string> checkedIds;
  platform::AppleSignInClient::RevokedCallback revoked;
};

// A platform client whose answers the test sets; like the platform's, they arrive on Update.
class FakeAppleClient : public platform::AppleSignInClient {
public:
  // Static because the service creates its own client through the factory and the test never holds
  // it; all fake clients share this script.
  static inline AppleScript script;

  bool IsSupported() const override { return script.supported; }
  void LoginWithAppleId(const std::string& nonce, CredentialCallback onCredential, ErrorCallback onError) override {
    script.nonces.push_back(nonce);
    // The script is read when the answer runs, not when it is queued, so a test may still change
    // it before the next Update. The nonce and callbacks are captured by value because the call
    // has long returned by then.
    pending_.push_back([nonce, onCredential, onError] {
      if (!script.credential) return onError(script.signInError);
      AppleCredential credential = *script.credential;
      if (credential.identityToken.empty()) credential.identityToken = Bytes(TokenWithNonce(nonce));
      onCredential(credential);
    });
  }
  void GetCredentialState(const std::string& userId, StateCallback onState, ErrorCallback onError) override {
    script.checkedIds.push_back(userId);
    pending_.push_back([onState, onError] {
      if (script.state) return onState(*script.state);
      onError({AppleAuthorizationErrorCode::Failed, "no keychain", "", ""});
    });
  }
  void SetCredentialsRevokedCallback(RevokedCallback callback) override { script.revoked = std::move(callback); }
  void Update() override {
    // The list is emptied before the answers run, so a request made from inside a callback waits
    // for the next Update and does not alter the vector being walked.
    auto answers = std::exchange(pending_, {});
    for (auto& answer : answers) answer();
  }

private:
  std::vector<std::function<void()>> pending_;
};

// The identity token is left empty, which makes the fake issue one that matches the request.
AppleCredential FullCredential() {
  AppleCredential credential;
  credential.user = "apple-77";
  credential.authorizationCode = Bytes("auth-code-1");
  credential.email = "ann@example.com";
  credential.fullName = platform::ApplePersonName{"Ann", "Berg"};
  return credential;
}

class AppleLoginTest : public SignInTest {
protected:
  void SetUp() override {
    SignInTest::SetUp();
    FakeAppleClient::script = {};
    // The factory must be set before an AppleLogin is built, because its constructor creates the
    // client at once.
    platform::AppleSignInClient::SetFactory([] { return std::make_unique<FakeAppleClient>(); });
    AppleLogin::Register();
    // The nonces repeat from run to run.
    AppleLogin::SetRandomSource([generator = std::make_shared<engine::MersenneTwister64>(5)](std::uint8_t* bytes,
                                                                                             std::size_t count) {
      for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>((*generator)());
    });
  }
  void TearDown() override {
    SignInTest::TearDown();
    // The factory, the scripted answers and the random source are process-wide, so they are put
    // back for the tests that follow.
    platform::AppleSignInClient::ResetForTests();
    platform::ScriptedSignIn::ResetForTests();
    AppleLogin::ResetForTests();
  }

  AppleLogin* Apple() const { return FederatedUserSystem::GetLoginService<AppleLogin>(); }

  // Runs a routine to its end on a throwaway object, pumping the service's client each frame.
  static void Run(AppleLogin& service, engine::Routine routine) {
    struct Host : engine::Component {};
    auto& host = engine::CreateObject("Host").AddComponent<Host>();
    const engine::RoutineHandle handle = host.StartRoutine(std::move(routine));
    // Ten frames at most, so a routine that never finishes ends the loop instead of hanging the
    // test. The update comes before the step, so a queued answer is there when the routine looks
    // again.
    for (int i = 0; i < 10 && handle.Running(); ++i) {
      service.OnUpdate();
      Step();
    }
  }

  bool LogsHold(const std::string& text) const {
    for (const auto& entry : logs)
      if (entry.message.find(text) != std::string::npos) return true;
    return false;
  }
};

struct StartUpCase {
  const char* name;
  std::optional<AppleCredentialState> state;  // none: the check fails
  bool kept;
};

class AppleStartUpTest : public AppleLoginTest, public testing::WithParamInterface<StartUpCase> {};

TEST_P(AppleStartUpTest, ASignInRebuiltFromTheUserIdIsKeptOrDeletedByItsCredentialState) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  // Only the plain user id is stored for Apple here, so Initialise has to rebuild the user data
  // before there is an id to check.
  engine::StoredSettings::SetString(AppleLogin::APPLE_USER_KEY, "apple-77");
  FakeAppleClient::script.state = GetParam().state;
  service.SetRoute(Sso(R"({"success": true, "kwid": 77, "credits": 5000, "token": "tok-2"})"));
  Start({Provider::Apple});
  ASSERT_TRUE(SettleSetUp());

  // Exactly one check, made with the rebuilt id, shows that the rebuild came before the
  // revalidation.
  EXPECT_EQ(FakeAppleClient::script.checkedIds, std::vector<std::string>{"apple-77"});
  const bool kept = GetParam().kept;
  EXPECT_EQ(engine::StoredSettings::HasKey(AppleLogin::APPLE_USER_KEY), kept);
  EXPECT_EQ(secure->Get("apple_user_data").has_value(), kept);
  EXPECT_EQ(FederatedUserSystem::IsSignedInto(Provider::Apple), kept);
  const auto sent = RequestsTo(kSso);
  ASSERT_EQ(sent.size(), 1u);
  // Losing the Apple credential does not stop the single sign-on: the request still goes out, only
  // without the Apple id.
  EXPECT_EQ(Field(sent[0].body, "appleId"), kept ? std::optional<std::string>("apple-77") : std::nullopt);
}

// Only Authorized and Transferred keep the sign-in. The case with no state makes the fake report
// an error, which must delete it like a revocation.
INSTANTIATE_TEST_SUITE_P(States, AppleStartUpTest,
                         testing::Values(StartUpCase{"Authorised", AppleCredentialState::Authorized, true},
                                         StartUpCase{"Transferred", AppleCredentialState::Transferred, true},
                                         StartUpCase{"Revoked", AppleCredentialState::Revoked, false},
                                         StartUpCase{"NotFound", AppleCredentialState::NotFound, false},
                                         StartUpCase{"CheckFailed", std::nullopt, false}),
                         [](const testing::TestParamInfo<StartUpCase>& info) { return std::string(info.param.name); });

TEST_F(AppleLoginTest, SetUpSkipsAProviderWithoutAServiceAndAnAppleThePlatformLacks) {
  FakeAppleClient::script.supported = false;
  // Both providers to be skipped stand before Google, so a set-up that stopped at the first of
  // them would leave Google without a service.
  Start({Provider::None, Provider::Apple, Provider::Google});
  ASSERT_TRUE(SettleSetUp());
  EXPECT_FALSE(Apple());
  EXPECT_TRUE(FederatedUserSystem::GetLoginService(Provider::Google)) << "the providers after it are still made";
  EXPECT_TRUE(LogsHold("skips a provider without a service: provider: 0"));
}

TEST_F(AppleLoginTest, ASignInSendsTheAppleFieldsAndEachRequestHasAFreshNonce) {
  FakeAppleClient::script.credential = FullCredential();
  Start({Provider::Apple});
  ASSERT_TRUE(SettleSetUp());
  service.SetRoute(Sso(R"({"success": true, "kwid": 77, "credits": 5000, "token": "tok-2"})"));
  FederatedUserSystem::SocialLogIn(Provider::Apple);
  ASSERT_TRUE(Settle([] { return FederatedUserSystem::IsSignedIn(); }));
  ASSERT_TRUE(SettleRequests());

  const auto sent = RequestsTo(kSso);
  ASSERT_EQ(sent.size(), 1u);
  // The fake built its token from the nonce it was given, so the same call on the recorded nonce
  // yields the expected text.
  const std::string token = TokenWithNonce(FakeAppleClient::script.nonces.at(0));
  EXPECT_EQ(Field(sent[0].body, "appleId"), "apple-77");
  EXPECT_EQ(Field(sent[0].body, "appleAuthorizationCode"), "auth-code-1");
  EXPECT_EQ(Field(sent[0].body, "appleIdentityToken"), token);
  EXPECT_EQ(Field(sent[0].body, "email"), "ann@example.com");
  EXPECT_EQ(Field(sent[0].body, "firstName"), "Ann");
  EXPECT_EQ(Field(sent[0].body, "lastName"), "Berg");
  EXPECT_EQ(engine::StoredSettings::GetString(AppleLogin::APPLE_USER_KEY), "apple-77");
  EXPECT_FALSE(LogsHold(token) || LogsHold("auth-code-1")) << "neither token reaches a log";

  // Log-out has to clear the settings and the secure record. The sign-in after it must then draw a
  // nonce of its own, which the comparison below proves.
  FederatedUserSystem::LogOut();
  EXPECT_FALSE(engine::StoredSettings::HasKey(AppleLogin::APPLE_USER_KEY));
  EXPECT_FALSE(secure->Get("apple_user_data"));
  FederatedUserSystem::SocialLogIn(Provider::Apple);
  ASSERT_TRUE(Settle([] { return FederatedUserSystem::IsSignedInto(Provider::Apple); }));
  const auto& nonces = FakeAppleClient::script.nonces;
  ASSERT_EQ(nonces.size(), 2u);
  EXPECT_NE(nonces[0], nonces[1]);
  for (const auto& nonce : nonces) EXPECT_EQ(nonce.size(), 64u) << "the platform gets the nonce's SHA-256";
  // The well-known SHA-256 of "abc" checks the digest and its lower-case hex without relying on
  // the random nonces.
  EXPECT_EQ(AppleLogin::HashNonce("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(AppleLoginTest, AnIdentityTokenNotIssuedForThisRequestFailsTheSignIn) {
  // One token is readable but names another nonce, the other has no dots and gives no nonce at
  // all. As neither is empty, the fake passes them on unchanged.
  for (const std::string& token : {TokenWithNonce("someone-elses-nonce"), std::string("not-a-token")}) {
    SCOPED_TRACE(token);
    AppleCredential credential = FullCredential();
    credential.identityToken = Bytes(token);
    FakeAppleClient::script.credential = credential;
    AppleLogin apple;
    Run(apple, apple.Initialise());
    Run(apple, apple.SignInWithApple());
    EXPECT_FALSE(apple.IsLoggedIn());
    // The user id is stored before the token is looked at, so its absence shows that the failure
    // path removed it again.
    EXPECT_FALSE(engine::StoredSettings::HasKey(AppleLogin::APPLE_USER_KEY));
    EXPECT_FALSE(LogsHold(token));
  }
  EXPECT_TRUE(LogsHold("the identity token was not issued for this sign-in"));
}

TEST_F(AppleLoginTest, ACredentialWithoutANameKeepsTheHeldNamesAndTakesItsEmailEvenWhenAbsent) {
  AppleLogin apple;
  Run(apple, apple.Initialise());
  auto held = std::make_shared<AppleUserData>();
  held->GivenName = "Ann";
  held->FamilyName = "Berg";
  held->Email = "old@example.com";
  apple.setUserData(held);
  AppleCredential credential = FullCredential();
  // With name and email both absent, the two rules part: the held names must survive, while the
  // held email must become empty.
  credential.fullName.reset();
  credential.email.reset();
  FakeAppleClient::script.credential = credential;
  Run(apple, apple.SignInWithApple());
  ASSERT_TRUE(apple.UserData());
  EXPECT_EQ(apple.UserData()->GivenName, "Ann");
  EXPECT_EQ(apple.UserData()->FamilyName, "Berg");
  EXPECT_EQ(apple.UserData()->Email, "");
  EXPECT_EQ(apple.UserData()->AuthorizationCode, "auth-code-1");

  // A saved-password credential only names the user; what is held stays.
  const std::string heldToken = apple.UserData()->Token;
  // This kind leaves TakeCredential right after the user id is stored, so the settings move on to
  // apple-88 while the held data still belongs to apple-77.
  AppleCredential password;
  password.kind = AppleCredential::Kind::Password;
  password.user = "apple-88";
  FakeAppleClient::script.credential = password;
  Run(apple, apple.SignInWithApple());
  ASSERT_TRUE(apple.UserData());
  EXPECT_EQ(apple.UserData()->Token, heldToken);
  EXPECT_EQ(apple.UserData()->UserID, "apple-77");
  EXPECT_EQ(engine::StoredSettings::GetString(AppleLogin::APPLE_USER_KEY), "apple-88");
}

// The desktop provider, steered by script words: a cancelled or failed sign-in and a revocation
// notice each leave the service signed out, with both stored forms gone.
TEST_F(AppleLoginTest, CancelErrorAndRevocationSignTheDesktopPlayerOut) {
  // Has to come before the first AppleLogin below, whose constructor already creates its client.
  platform::InstallDesktopAppleSignIn();
  engine::StoredSettings::SetInt(platform::DesktopAppleSignIn::OfferedSettingKey, 1);
  std::string error;
  for (const char* word : {"cancel", "error", "revocation"}) {
    SCOPED_TRACE(word);
    // Stored anew for each word, because the pass before ended with the key deleted.
    engine::StoredSettings::SetString(AppleLogin::APPLE_USER_KEY, "apple-77");
    AppleLogin apple;
    ASSERT_TRUE(apple.IsSupported());
    Run(apple, apple.Initialise());
    ASSERT_TRUE(apple.IsLoggedIn()) << "rebuilt from the stored user id";
    ASSERT_TRUE(platform::ScriptedSignIn::SetNext("apple", word, error)) << error;
    // A revocation belongs to no request: one update delivers it to the callback set in
    // Initialise. The other two words answer a sign-in, so they need one to be started.
    if (std::string(word) == "revocation") {
      apple.OnUpdate();
    } else {
      Run(apple, apple.SignInWithApple());
    }
    EXPECT_FALSE(apple.IsLoggedIn());
    EXPECT_FALSE(engine::StoredSettings::HasKey(AppleLogin::APPLE_USER_KEY));
    EXPECT_FALSE(secure->Get("apple_user_data"));
  }

  // Its default credential carries the nonce it was given, so the sign-in takes it.
  AppleLogin apple;
  Run(apple, apple.Initialise());
  Run(apple, apple.SignInWithApple());
  ASSERT_TRUE(apple.UserData());
  EXPECT_EQ(apple.UserData()->UserID, platform::DesktopAppleSignIn::TestUser);
  // The claim has 64 characters because it holds the hash; the nonce itself has 32.
  EXPECT_EQ(AppleLogin::IdentityTokenNonce(apple.Token())->size(), 64u);
}

}  // namespace
