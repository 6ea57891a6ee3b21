/*
 * Checks the shared sign-in code through a small service whose provider hooks only count their
 * calls. Each test starts with an empty in-memory secure store and an empty provider table, so
 * what it finds there it has put there itself. Routines are driven frame by frame through Run, and
 * a restart is played by building a second service that shares nothing with the first but the
 * store and the key.
 */
#include "services/web/social_login_service.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "services/web/api_requests.h"

namespace {

// A provider's data with a field of its own.
class ExtraUserData : public SocialLoginServiceUserData {
public:
  // Stands for a subclass field: it survives storage only if both overrides run the base and then
  // handle this key.
  std::string AuthorizationCode;
  void WriteJson(nlohmann::json& json) const override {
    SocialLoginServiceUserData::WriteJson(json);
    json["AuthorizationCode"] = AuthorizationCode;
  }
  void ReadJson(const nlohmann::json& json) override {
    SocialLoginServiceUserData::ReadJson(json);
    // A record without the key gives an empty code instead of an exception.
    AuthorizationCode = json.value("AuthorizationCode", "");
  }
};

// LogIn's decisions show in the two counters. The hooks finish at once and leave the user data
// alone, so a test sets that itself.
class CountingService : public TypedSocialLoginService<ExtraUserData> {
public:
  Provider ProviderType() const override { return Provider::Apple; }
  bool IsSupported() const override { return supported; }
  // The key is fixed, so every instance reads and writes the same stored entry; the restart check
  // and the unreadable-text test depend on this.
  std::string UserDataKey() const override { return "counting_user"; }
  std::string Token() const override { return ""; }
  engine::Routine ReValidateLogInInternal() override {
    ++revalidations;
    co_return;
  }
  engine::Routine LogInInternal() override {
    ++logins;
    co_return;
  }
  bool supported = true;
  int revalidations = 0;
  int logins = 0;
};

class SocialLoginServiceTest : public engine::EngineTest {
protected:
  // The store and the provider table outlive a single test, so they are reset here and again in
  // TearDown. The fresh storage goes in after the reset, so that it is the one the services write
  // to.
  void SetUp() override {
    engine::EngineTest::SetUp();
    Persistence::ResetForTests();
    SocialLoginService::ResetForTests();
    secure = std::make_shared<InMemorySecureStorage>();
    Persistence::SetSecureStorage(secure);
  }
  void TearDown() override {
    Persistence::ResetForTests();
    SocialLoginService::ResetForTests();
    engine::EngineTest::TearDown();
  }
  // Runs a routine to its end on a throwaway object.
  static void Run(engine::Routine routine) {
    struct Host : engine::Component {};
    auto& host = engine::CreateObject("Host").AddComponent<Host>();
    const engine::RoutineHandle handle = host.StartRoutine(std::move(routine));
    // The routine only advances with the frames. Ten steps bound the loop, so a routine that never
    // ends cannot hang the test.
    for (int i = 0; i < 10 && handle.Running(); ++i) Step();
  }
  std::shared_ptr<InMemorySecureStorage> secure;
};

TEST_F(SocialLoginServiceTest, UserDataIsStoredWithTheSubclassFieldsAndDeletedWithNone) {
  CountingService service;
  auto data = std::make_shared<ExtraUserData>();
  data->Token = "id-token";
  data->GivenName = "Ann";
  data->AuthorizationCode = "code-1";
  data->AuthExpiry = 1700000000;
  service.setUserData(data);
  const auto stored = secure->Get("counting_user");
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->find("\"AuthorizationCode\":\"code-1\""), std::string::npos);

  // The service shares this object, so its held data changes too, but the store is written only
  // inside setUserData and keeps the old text.
  data->GivenName = "Changed";
  EXPECT_EQ(secure->Get("counting_user"), stored) << "only a write of userData stores";

  // Nothing is in memory here, so the values below can only come from the stored text, read as
  // ExtraUserData by Load.
  CountingService restarted;
  Run(restarted.Initialise());
  ASSERT_TRUE(restarted.UserData());
  EXPECT_EQ(restarted.UserData()->AuthorizationCode, "code-1");
  EXPECT_EQ(restarted.UserData()->AuthExpiry, 1700000000);
  EXPECT_TRUE(restarted.IsLoggedIn());

  // LogOut passes null to setUserData, which deletes the stored entry as well as the held data.
  restarted.LogOut();
  EXPECT_FALSE(secure->Get("counting_user"));
  EXPECT_FALSE(restarted.IsLoggedIn());
}

TEST_F(SocialLoginServiceTest, AnUnreadableStoredFormLeavesTheServiceSignedOut) {
  // The texts stop at different points of Load: the empty one before parsing, "{broken" and
  // "[1,2]" because they yield no object, and the number in GivenName through the exception
  // ReadJson throws.
  for (const char* text : {"", "{broken", "[1,2]", R"({"GivenName": 5})"}) {
    SCOPED_TRACE(text);
    secure->Set("counting_user", text);
    CountingService service;
    Run(service.Initialise());
    EXPECT_FALSE(service.IsLoggedIn());
  }
}

TEST_F(SocialLoginServiceTest, LogInCallsTheProviderOnlyWhenItShould) {
  CountingService service;
  Run(service.LogIn(SocialLoginService::LogInType::ReValidate));
  EXPECT_EQ(service.revalidations, 0) << "nothing remembered to re-check";
  // Default-constructed data is enough, because IsLoggedIn looks only at whether the pointer is
  // set.
  service.setUserData(std::make_shared<ExtraUserData>());
  Run(service.LogIn(SocialLoginService::LogInType::ReValidate));
  EXPECT_EQ(service.revalidations, 1);
  Run(service.LogIn(SocialLoginService::LogInType::NewLogin));
  EXPECT_EQ(service.logins, 1);

  // Data is still held here, so only the support check can keep the re-check from running.
  service.supported = false;
  Run(service.LogIn(SocialLoginService::LogInType::NewLogin));
  Run(service.LogIn(SocialLoginService::LogInType::ReValidate));
  EXPECT_EQ(service.logins, 1);
  EXPECT_EQ(service.revalidations, 1);
}

TEST_F(SocialLoginServiceTest, QueriesAndRequestFieldsReadTheHeldData) {
  CountingService service;
  EXPECT_FALSE(service.HasPictureData());
  EXPECT_EQ(service.GetEmail(), std::nullopt);
  EXPECT_EQ(service.GetDisplayName(), std::nullopt);
  SingleSignOnRequest request;
  // Without user data the request is left untouched, so firstName keeps its default.
  service.AddRequestFields(request);
  EXPECT_EQ(request.firstName, "");

  auto data = std::make_shared<ExtraUserData>();
  data->GivenName = "Ann";
  data->Email = "ann@example.com";
  service.setUserData(data);
  EXPECT_FALSE(service.HasPictureData());
  EXPECT_EQ(service.GetDisplayName(), std::nullopt) << "no family name";
  // Changed through the shared pointer, without another setUserData: the queries read the live
  // object, not the stored text.
  data->FamilyName = "Berg";
  data->HasPhoto = true;
  EXPECT_TRUE(service.HasPictureData());
  EXPECT_EQ(service.GetEmail(), "ann@example.com");
  EXPECT_EQ(service.GetDisplayName(), "Ann B.");
  service.AddRequestFields(request);
  EXPECT_EQ(request.firstName, "Ann");
  EXPECT_EQ(request.lastName, "Berg");

  int answered = 0;
  // Adds 1 only for a null picture, so a total of 2 means both defaults called back with none.
  // They call back before returning, which keeps the captured local valid.
  service.RequestProfilePicture([&answered](std::shared_ptr<engine::Texture> picture) { answered += !picture; });
  service.GetPicture("any", [&answered](std::shared_ptr<engine::Texture> picture) { answered += !picture; });
  EXPECT_EQ(answered, 2);
}

TEST_F(SocialLoginServiceTest, TheLogFormLeavesTheTokensOut) {
  SocialLoginServiceUserData data;
  data.Auth = "auth-secret";
  data.Token = "token-secret";
  data.AuthNonce = "n1";
  data.UserID = "u-7";
  data.HasPhoto = true;
  const std::string text = data.ToString();
  // The whole text is compared, so a line added to the log form fails here. An unset expiry leaves
  // its label with nothing after it.
  EXPECT_EQ(text, "AuthNonce: n1\nAuthExpiry: \nEmail: \nGivenName: \nFamilyName: \nUserID: u-7\nHasPhoto: True");
}

TEST_F(SocialLoginServiceTest, OnlyARegisteredProviderMakesAService) {
  using Provider = FederatedUserSystem::SocialLoginProvider;
  SocialLoginService::RegisterProvider(Provider::Apple, [] { return std::make_unique<CountingService>(); });
  EXPECT_EQ(SocialLoginService::CreateServiceFor(Provider::Apple)->ProviderType(), Provider::Apple);
  // The table holds only Apple, so None and the cast 9 both miss it and throw.
  EXPECT_THROW(SocialLoginService::CreateServiceFor(Provider::None), std::out_of_range);
  EXPECT_THROW(SocialLoginService::CreateServiceFor(static_cast<Provider>(9)), std::out_of_range);
}

}  // namespace
