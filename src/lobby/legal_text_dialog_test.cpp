/*
 * Checks how a legal text gets from a web reply to an open dialog. One test feeds replies straight
 * to the text clean-up; the others open real dialogs against a fake web service and compare the
 * shown text and the number of requests. Caches, configuration and the network flag are static, so
 * the fixture resets them both before and after each test.
 */
#include "lobby/legal_text_dialog.h"

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/engine_test_fixture.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"
#include "lobby/terms_of_service_controller.h"
#include "platform/device_info.h"
#include "services/web/api_endpoints.h"
#include "services/web/network_request.h"
#include "shell/app_config.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "web_fake.h"

namespace {

using fakes::FakeWebService;
using fakes::ReplyKind;
using fakes::WebRoute;

// BuildText works on the raw reply, and the last case shows that one without a text field is still
// returned. Curly quote entities become straight quotes, a surrogate pair joins into one four-byte
// character, and a unicode escape with only two hex digits keeps its backslash.
TEST(LegalTextBuildTest, EscapesResolveMarkupGoesAndAMalformedEscapeStaysAsWritten) {
  const struct {
    const char* reply;
    const char* shown;
  } cases[] = {
      {R"({"text":"First line.\nWe&rsquo;re here&rsquo;s all"})", "First line.\nWe're here's all"},
      {R"({"text":"<h2>Title</h2>\n<indent>&ldquo;Play&rdquo; fair</indent>"})", "Title\n\"Play\" fair"},
      {R"({"text":"caf\u00e9 \ud83c\udccf \"quoted\""})", "caf\xC3\xA9 \xF0\x9F\x83\x8F \"quoted\""},
      {R"({"text":"bad \u12, \q and a lone \ here"})", "bad \\u12, \\q and a lone \\ here"},
      {R"(ends with a backslash \)", "ends with a backslash \\"},
  };
  for (const auto& c : cases) EXPECT_EQ(TermsOfServiceController::BuildText(c.reply), c.shown) << c.reply;
}

class LegalTextFetchTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    // Clears what earlier tests may have left before the new configuration goes in; run later, it
    // would wipe that configuration again.
    Reset();
    // Points the requests at the fake's certificate authority file, so its https addresses can be
    // verified.
    setenv("TRESMONTE_WEB_CA", service.CaFile().c_str(), 1);
    AppConfig config;
    config.termsAndConditionsURL = service.BaseUrl() + "/kw_api/docs/terms/";
    config.privacyPolicyURL = service.BaseUrl() + "/kw_api/docs/privacy/";
    config.californiaConsumerProtectionActURL = service.BaseUrl() + "/kw_api/docs/ccpa/";
    AppConstants::Configure(config);
    platform::DeviceInfo::SetNetworkReachableForTests(true);
    NetworkRequest::Build(engine::CreateObject("Network"));
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<TermsAndConditionsDialog>();
    DialogSystem::RegisterDefaultTemplate<PrivacyPolicyDialog>();
    DialogSystem::RegisterDefaultTemplate<CCPADialog>();
  }
  void TearDown() override {
    unsetenv("TRESMONTE_WEB_CA");
    // One test moves the base address to the fake, which is gone after the test, so the default is
    // put back.
    APIEndpoints::SetBaseServerUrl(AppConfig{}.webServiceOrigin);
    Reset();
    platform::DeviceInfo::SetNetworkReachableForTests(std::nullopt);
    EngineTest::TearDown();
  }
  static void Reset() {
    NetworkRequest::ResetForTests();
    DialogSystem::ResetForTests();
    TermsOfServiceController::ResetForTests();
    AppConstants::ResetForTests();
  }
  // The designed text and the spinner of the packaged template.
  template <typename T>
  static void Design(T& dialog) {
    dialog.display = &dialog.Object().AddChild("Display").template AddComponent<engine::Text>();
    dialog.display->SetText("designed");
    dialog.loadingSpinner = &dialog.Object().AddChild("Spinner");
  }
  // Setting the same path again changes its reply, which lets a test turn a failing address into a
  // working one.
  void Route(const std::string& path, ReplyKind reply, const std::string& body) {
    WebRoute route;
    route.method = "GET";
    route.path = path;
    route.reply = reply;
    route.body = body;
    service.SetRoute(route);
  }
  template <typename T>
  static std::string Opened() {
    DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack, [](T& dialog) { Design(dialog); });
    // Gives up after 3,000 passes, at least six seconds of sleeping. The text is then returned as
    // it stands, and the caller's comparison fails instead of the test hanging.
    for (int i = 0; i < 3'000; ++i) {
      Step();
      T* dialog = DialogSystem::Find<T>();
      // Past the first frames, nothing in flight and a text up: fetched, failed or designed.
      if (i > 10 && dialog && NetworkRequest::Instance()->InFlight() == 0 && dialog->display->text != "") break;
      // The reply takes real time to arrive, so stepping frames without a pause could use up the
      // passes too early.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    T* dialog = DialogSystem::Find<T>();
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return {};
    EXPECT_FALSE(dialog->display->supportRichText);
    const std::string shown = dialog->display->text;
    dialog->Close();
    // Lets the closing finish, so the next opening of the same class does not find this dialog.
    for (int i = 0; i < 60; ++i) Step();
    return shown;
  }
  std::size_t Requests(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : service.Requests()) count += request.path == path;
    return count;
  }
  // A fixture member exists before SetUp and outlives TearDown, so its address and certificate
  // file are ready when SetUp reads them.
  FakeWebService service;
};

TEST_F(LegalTextFetchTest, ATextIsFetchedOncePerDialogClassAndShownCleaned) {
  Route("/kw_api/docs/terms/", ReplyKind::Json, R"({"text":"<h2>Terms</h2>\nWe&rsquo;re fair."})");
  Route("/kw_api/docs/ccpa/", ReplyKind::Json, R"({"text":"Your data."})");
  EXPECT_EQ(Opened<TermsAndConditionsDialog>(), "Terms\nWe're fair.");
  // Opening another class in between shows that the texts are kept apart per class.
  EXPECT_EQ(Opened<CCPADialog>(), "Your data.");
  EXPECT_EQ(Opened<TermsAndConditionsDialog>(), "Terms\nWe're fair.");
  EXPECT_EQ(Requests("/kw_api/docs/terms/"), 1u) << "the second opening shows the kept text";
  EXPECT_EQ(Requests("/kw_api/docs/ccpa/"), 1u);
  EXPECT_TRUE(service.Faults().empty());
}

TEST_F(LegalTextFetchTest, AFailedFetchShowsTheRequestsErrorAndTheNextOpeningAsksAgain) {
  Route("/kw_api/docs/privacy/", ReplyKind::ServerError, "");
  EXPECT_EQ(Opened<PrivacyPolicyDialog>(), "HTTP error 500");
  Route("/kw_api/docs/privacy/", ReplyKind::Json, R"({"text":"Private."})");
  EXPECT_EQ(Opened<PrivacyPolicyDialog>(), "Private.");
  // The failed request and the repeat both count; a kept error would have left this at one.
  EXPECT_EQ(Requests("/kw_api/docs/privacy/"), 2u);

  // The filler alone is as long as the limit, so the JSON around it pushes the reply over by 11
  // bytes.
  Route("/kw_api/docs/terms/", ReplyKind::Json, R"({"text":")" + std::string(NetworkRequest::MaxTextReplyBytes, 'x') + "\"}");
  EXPECT_EQ(Opened<TermsAndConditionsDialog>(), "reply larger than 1048576 bytes");
  AppConfig config = AppConstants::Config();
  // A plain http address is refused, and the reason for the refusal is shown in place of the text.
  config.californiaConsumerProtectionActURL = "http://legal.example/ccpa/";
  AppConstants::Configure(config);
  EXPECT_EQ(Opened<CCPADialog>(), "refused: not an https address");
}

TEST_F(LegalTextFetchTest, ASourceGivenAsAPathIsFetchedFromTheWebService) {
  // A source that is only a path is completed with this base address, so it has to lead to the
  // fake.
  APIEndpoints::SetBaseServerUrl(service.BaseUrl());
  AppConfig config = AppConstants::Config();
  config.termsAndConditionsURL = "/kw_api/docs/terms/";
  AppConstants::Configure(config);
  Route("/kw_api/docs/terms/", ReplyKind::Json, R"({"text":"Served."})");
  EXPECT_EQ(Opened<TermsAndConditionsDialog>(), "Served.");
  EXPECT_EQ(Requests("/kw_api/docs/terms/"), 1u);
}

TEST_F(LegalTextFetchTest, OfflineTheDesignedTextStaysAndNothingIsAsked) {
  // Overrides the online state from SetUp before the dialog opens, since the dialog tests it when
  // it starts.
  platform::DeviceInfo::SetNetworkReachableForTests(false);
  EXPECT_EQ(Opened<TermsAndConditionsDialog>(), "designed");
  EXPECT_EQ(Requests("/kw_api/docs/terms/"), 0u);
}

}  // namespace
