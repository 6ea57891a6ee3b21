#include "services/web/google_login.h"

#include <thread>

#include <gtest/gtest.h>

#include "platform/google_sign_in.h"
#include "platform/scripted_sign_in.h"
#include "services/web/sign_in_test_fixture.h"

namespace {

constexpr const char* kSso = "/kw_api/single_signin/";
constexpr const char* kDataKey = GoogleSignInBridgeAndroid::DATA_PLAYER_PREFS_KEY;

// Records the calls; the test plays the plug-in's answers through the callback it was given.
class FakePlugin : public platform::GoogleSignInPlugin {
public:
  void Init(const std::string& clientId, const std::string& webClientId,
            std::shared_ptr<platform::GoogleSignInCallback> given) override {
    calls.push_back("Init " + clientId + " " + webClientId);
    callback = std::move(given);
  }
  void SignIn() override { calls.push_back("SignIn"); }
  void SignOut() override { calls.push_back("SignOut"); }

  // Calls back as the plug-in does: from a thread of its own.
  void FromItsThread(const std::function<void(platform::GoogleSignInCallback&)>& answer) const {
    std::thread thread([this, &answer] { answer(*callback); });
    thread.join();
  }

  std::vector<std::string> calls;
  std::shared_ptr<platform::GoogleSignInCallback> callback;
};

class GoogleLoginTest : public SignInTest {
protected:
  void SetUp() override {
    SignInTest::SetUp();
    GoogleLogin::Register();
    plugin = std::make_shared<FakePlugin>();
    platform::GoogleSignInPlugin::Install(GoogleSignInBridgeAndroid::BridgeClassName, plugin);
  }
  void TearDown() override {
    SignInTest::TearDown();
    GoogleSignInBridge::ResetForTests();
    platform::GoogleSignInPlugin::ResetForTests();
    platform::ScriptedSignIn::ResetForTests();
  }

  static void OfferGoogle(const std::string& webClientId) {
    AppConfig config = AppConstants::Config();
    config.googleLoginEnabled = true;
    config.googleClientId.googlePlay = "client-id";
    config.googleWebClientId = webClientId;
    AppConstants::Configure(config);
  }

  // A bridge past its initialisation.
  void InitBridge() {
    GoogleSignInBridge::Init("client-id", "web-client-id", [](bool) {});
    plugin->FromItsThread([](platform::GoogleSignInCallback& callback) { callback.OnInit(true); });
    Step();
  }

  int ErrorsHolding(const std::string& text) const {
    int count = 0;
    for (const auto& entry : logs) count += entry.message.find(text) != std::string::npos;
    return count;
  }

  std::shared_ptr<FakePlugin> plugin;
};

void SignInAsAnn(platform::GoogleSignInCallback& callback) {
  callback.OnSignIn("id-token-1", "ann@example.com", "Ann", "Berg", "https://photos.example.com/ann.png");
}

TEST_F(GoogleLoginTest, APluginCallbackTouchesNothingUntilTheMainThreadTakesIt) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> ranOn;
  std::optional<bool> initialised;
  GoogleSignInBridge::Init("client-id", "web-client-id", [&](bool ok) {
    initialised = ok;
    ranOn.push_back(std::this_thread::get_id());
  });
  EXPECT_EQ(plugin->calls, std::vector<std::string>{"Init client-id web-client-id"});
  plugin->FromItsThread([](platform::GoogleSignInCallback& callback) { callback.OnInit(false); });
  EXPECT_FALSE(initialised);
  Step();
  EXPECT_EQ(initialised, true) << "initialised whatever the plug-in reports";

  std::optional<GoogleSignInUserData> user;
  GoogleSignInBridge::SignIn(
      [&](const GoogleSignInUserData& data) {
        user = data;
        ranOn.push_back(std::this_thread::get_id());
      },
      [] { FAIL() << "no failure"; });
  plugin->FromItsThread(SignInAsAnn);
  EXPECT_FALSE(user);
  EXPECT_FALSE(secure->Get(kDataKey)) << "the bridge's state waits for the main thread";
  Step();
  ASSERT_TRUE(user);
  EXPECT_EQ(user->IdToken, "id-token-1");
  EXPECT_TRUE(user->HasPhoto);
  EXPECT_EQ(ranOn, (std::vector<std::thread::id>{mainThread, mainThread}));
  EXPECT_EQ(nlohmann::json::parse(secure->Get(kDataKey).value()),
            nlohmann::json::parse(R"({"IdToken": "id-token-1", "Email": "ann@example.com", "GivenName": "Ann",
                                      "FamilyName": "Berg", "ImageUrl": "https://photos.example.com/ann.png",
                                      "HasPhoto": true})"));
  EXPECT_EQ(ErrorsHolding("id-token-1"), 0) << "the ID token reaches no log";
}

TEST_F(GoogleLoginTest, CallbacksForNoPendingRequestOfTheirKindAreLoggedAndDropped) {
  InitBridge();
  int users = 0;
  int failures = 0;
  const auto onUser = [&users](const GoogleSignInUserData&) { ++users; };
  const auto onFail = [&failures] { ++failures; };

  // Nothing pending: an unrequested sign-in is not taken.
  plugin->FromItsThread(SignInAsAnn);
  plugin->FromItsThread([](platform::GoogleSignInCallback& callback) { callback.OnRequestFinished(true); });
  Step();
  EXPECT_FALSE(secure->Get(kDataKey));

  // A sign-in pending: answers of other kinds leave it pending.
  GoogleSignInBridge::SignIn(onUser, onFail);
  plugin->FromItsThread([](platform::GoogleSignInCallback& callback) {
    callback.OnInit(true);
    callback.OnSignOut();
  });
  Step();
  EXPECT_EQ(users + failures, 0);
  GoogleSignInBridge::SignIn(onUser, onFail);
  EXPECT_EQ(failures, 1) << "a second sign-in while one is pending fails at once";

  // A sign-out pending: sign-in answers are not its own.
  plugin->FromItsThread([](platform::GoogleSignInCallback& callback) { callback.OnSignInFail(); });
  Step();
  EXPECT_EQ(failures, 2);
  GoogleSignInBridge::SignOut([] {});
  plugin->FromItsThread([](platform::GoogleSignInCallback& callback) {
    SignInAsAnn(callback);
    callback.OnSignInFail();
  });
  Step();
  EXPECT_FALSE(secure->Get(kDataKey));
  EXPECT_EQ(users, 0);
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(ErrorsHolding("answers no pending request; dropped"), 6);
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"Init client-id web-client-id", "SignIn", "SignOut"}));
}

TEST_F(GoogleLoginTest, AFinishedRequestEndsWithItsSuccessOrItsFailure) {
  InitBridge();
  std::vector<std::string> answers;
  const auto onUser = [&answers](const GoogleSignInUserData& data) { answers.push_back("user " + data.Email); };
  const auto onFail = [&answers] { answers.push_back("fail"); };
  GoogleSignInBridge::SignIn(onUser, onFail);
  plugin->FromItsThread(SignInAsAnn);
  Step();
  GoogleSignInBridge::SignIn(onUser, onFail);
  plugin->FromItsThread([](platform::GoogleSignInCallback& callback) { callback.OnRequestFinished(true); });
  Step();
  GoogleSignInBridge::SignIn(onUser, onFail);
  plugin->FromItsThread([](platform::GoogleSignInCallback& callback) { callback.OnRequestFinished(false); });
  Step();
  EXPECT_EQ(answers, (std::vector<std::string>{"user ann@example.com", "user ann@example.com", "fail"}));
}

TEST_F(GoogleLoginTest, ARestoreReadsTheStoredSignInWithoutAPluginCall) {
  std::vector<std::string> answers;
  const auto onUser = [&answers](const GoogleSignInUserData& data) { answers.push_back(data.IdToken); };
  const auto onFail = [&answers] { answers.push_back("fail"); };
  GoogleSignInBridge::RestoreSignIn(onUser, onFail);  // no bridge yet
  InitBridge();
  GoogleSignInBridge::RestoreSignIn(onUser, onFail);  // nothing stored
  secure->Set(kDataKey, "{broken");
  GoogleSignInBridge::RestoreSignIn(onUser, onFail);
  secure->Set(kDataKey, GoogleSignInUserData{"id-token-9", "a@example.com", "A", "B", "", false}.ToJson());
  GoogleSignInBridge::RestoreSignIn(onUser, onFail);
  GoogleSignInBridge::SignIn(onUser, onFail);
  GoogleSignInBridge::RestoreSignIn(onUser, onFail);  // a request pending
  EXPECT_EQ(answers, (std::vector<std::string>{"fail", "fail", "fail", "id-token-9", "fail"}));
  EXPECT_EQ(plugin->calls, (std::vector<std::string>{"Init client-id web-client-id", "SignIn"}));
}

TEST_F(GoogleLoginTest, WithoutThePluginNothingWaitsAndASignOutErrorIsLogged) {
  platform::GoogleSignInPlugin::ResetForTests();
  GoogleLogin google;
  google.LogOut();  // the facade has no bridge yet
  EXPECT_EQ(ErrorsHolding("[GoogleLogin] error signing out: "), 1);
  std::optional<bool> initialised;
  GoogleSignInBridge::Init("client-id", "web-client-id", [&initialised](bool ok) { initialised = ok; });
  EXPECT_EQ(initialised, false) << "answered at once";
  EXPECT_EQ(ErrorsHolding("the sign-in plug-in is missing"), 1);
  bool failed = false;
  GoogleSignInBridge::SignIn([](const GoogleSignInUserData&) {}, [&failed] { failed = true; });
  EXPECT_TRUE(failed);
}

TEST_F(GoogleLoginTest, OnlyAnAbsolutePhotoAddressGivesAPhoto) {
  struct Case {
    const char* url;
    bool hasPhoto;
  };
  for (const Case& c : {Case{"", false}, Case{"ann.png", false}, Case{"/photos/ann.png", false},
                        Case{"https://photos.example.com/a b.png", false}, Case{"https://photos.example.com/ann.png", true}}) {
    SCOPED_TRACE(c.url);
    const auto data = GoogleUserData::FromGoogleUser({"id", "ann@example.com", "Ann", "Berg", c.url, true});
    EXPECT_EQ(data->HasPhoto, c.hasPhoto);
    EXPECT_EQ(data->profilePicUri.has_value(), c.hasPhoto);
    GoogleLogin google;
    google.setUserData(data);
    EXPECT_EQ(google.GetProfilePictureData(), data->profilePicUri);
    if (!c.hasPhoto) {
      bool calledBack = false;
      google.RequestProfilePicture([&calledBack](std::shared_ptr<engine::Texture> picture) {
        calledBack = true;
        EXPECT_FALSE(picture);
      });
      EXPECT_TRUE(calledBack);
    }
    // The photo address is kept with the stored form.
    GoogleUserData reread;
    reread.ReadJson(nlohmann::json::parse(data->SerializeToJson()));
    EXPECT_EQ(reread.profilePicUri, data->profilePicUri);
  }
}

TEST_F(GoogleLoginTest, WithoutAWebClientIdGoogleIsNotOfferedAndStartUpDoesNotWait) {
  OfferGoogle("");
  Start({Provider::Google});
  ASSERT_TRUE(SettleSetUp());
  EXPECT_FALSE(FederatedUserSystem::GetLoginService(Provider::Google));
  EXPECT_TRUE(plugin->calls.empty());
  EXPECT_EQ(ErrorsHolding("without a web client id"), 1);
}

struct DesktopCase {
  const char* outcome;
  bool sent;
};

class GoogleDesktopSignInTest : public GoogleLoginTest, public testing::WithParamInterface<DesktopCase> {};

// The desktop plug-in answers from its own thread, as the device's does.
TEST_P(GoogleDesktopSignInTest, OnlyASuccessfulSignInReachesTheWebService) {
  platform::InstallDesktopGoogleSignIn(GoogleSignInBridgeAndroid::BridgeClassName);
  OfferGoogle("web-client-id");
  service.SetRoute(Sso(R"({"success": true, "kwid": 77, "credits": 5000, "token": "tok-2"})"));
  Start({Provider::Google});
  ASSERT_TRUE(SettleSetUp());
  auto* google = FederatedUserSystem::GetLoginService<GoogleLogin>();
  ASSERT_TRUE(google);
  EXPECT_TRUE(google->IsInitialised);

  std::string error;
  ASSERT_TRUE(platform::ScriptedSignIn::SetNext("google", GetParam().outcome, error)) << error;
  FederatedUserSystem::SocialLogIn(Provider::Google);
  const auto* bridge = dynamic_cast<GoogleSignInBridgeAndroid*>(GoogleSignInBridge::Instance().get());
  ASSERT_TRUE(bridge);
  ASSERT_TRUE(Settle([bridge] { return !bridge->IsMakingRequest(); }));
  ASSERT_TRUE(SettleRequests());

  const auto sent = RequestsTo(kSso);
  EXPECT_EQ(FederatedUserSystem::IsSignedInto(Provider::Google), GetParam().sent);
  if (!GetParam().sent) {
    EXPECT_TRUE(sent.empty());
    return;
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Field(sent[0].body, "googleToken"), platform::DesktopGoogleSignInPlugin::TestIdToken);
  EXPECT_EQ(Field(sent[0].body, "email"), "desktop.player@example.com");
  EXPECT_EQ(Field(sent[0].body, "firstName"), "Desktop");
  EXPECT_EQ(Field(sent[0].body, "lastName"), "Player");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GoogleDesktopSignInTest,
                         testing::Values(DesktopCase{"success", true}, DesktopCase{"cancel", false},
                                         DesktopCase{"error", false}),
                         [](const testing::TestParamInfo<DesktopCase>& info) { return std::string(info.param.outcome); });

}  // namespace
