/*
 * Tests the sign-up in three layers: the ask rule and the description text alone, the post to a
 * fake web service, and the manager and dialog in a running engine. The web fixture directs
 * requests to the fake service and steps frames until none is in flight. The check fixture sets
 * session, clock and remote values, then adds a manager and looks for the dialog. Much of this
 * state is static, so the fixtures reset it around each test.
 */
#include "lobby/email_signup_manager.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "shell/app_constants.h"

#include "economy/daily_bonus_controller.h"
#include "economy/daily_bonus_system.h"
#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/formats.h"
#include "engine/input_field.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/api_endpoints.h"
#include "shell/dialog_system.h"
#include "services/web/network_request.h"
#include "web_fake.h"

namespace {

using fakes::FakeWebService;
using fakes::ReplyKind;
using fakes::WebRoute;

TEST(EmailSignupAskTest, ListedSessionsAlwaysLaterOnesUntilADismissalNeverASignedInPlayer) {
  const std::vector<int> sessions{2, 6};
  struct Case {
    int session;
    bool dismissed, signedIn, asked;
  };
  // Listed sessions 2 and 6 ask even after a dismissal, 1 and 4 are unlisted and not past the last
  // one, and 7 asks only while nothing was dismissed. The last two rows show that being signed in
  // outweighs both rules.
  const Case cases[] = {{1, false, false, false}, {2, true, false, true},  {4, false, false, false},
                        {6, true, false, true},   {7, false, false, true}, {7, true, false, false},
                        {2, false, true, false},  {9, false, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(EmailSignupManager::ShouldAsk(sessions, c.session, c.dismissed, c.signedIn), c.asked) << c.session;
  // An empty list has no last session, so no session can count as later than it.
  EXPECT_FALSE(EmailSignupManager::ShouldAsk({}, 3, false, false));
}

TEST(EmailSignupTextTest, TheRewardIsFilledInAndEachAppNamesItsOwnGames) {
  const struct {
    AppType app;
    const char* shown;
  } cases[] = {{AppType::Poker, "Get 500 coins for Video Poker news"},
               {AppType::Corlith, "Get 500 coins for Video Poker news"},
               {AppType::Keno, "Get 500 coins for Keno news"},
               {AppType::Ombrisk, "Get 500 coins for Keno news"}};
  for (const auto& c : cases) {
    AppConstants::Configure({.app = c.app});
    EXPECT_EQ(EmailSignupDescription("Get {COIN_VALUE} coins for Video Poker news", 500), c.shown);
  }
  // Keeps the last case's app type from reaching the tests that run after this one.
  AppConstants::ResetForTests();
}

class EmailSignupWebTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    NetworkRequest::ResetForTests();
    // The certificate path and the base address are set before the network object is built, so
    // that it finds both in place from the start.
    setenv("TRESMONTE_WEB_CA", service.CaFile().c_str(), 1);
    APIEndpoints::SetBaseServerUrl(service.BaseUrl());
    NetworkRequest::Build(engine::CreateObject("Network"));
  }
  void TearDown() override {
    unsetenv("TRESMONTE_WEB_CA");
    NetworkRequest::ResetForTests();
    EngineTest::TearDown();
  }
  static void AwaitReplies() {
    // Gives up after 2,000 rounds with a sleep of 2 ms in each, at least 4 s in all, so a reply
    // that never comes cannot hang the test.
    for (int i = 0; i < 2'000; ++i) {
      Step();
      if (NetworkRequest::Instance()->InFlight() == 0) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  void Route(ReplyKind reply, const std::string& body) {
    WebRoute route;
    route.path = "/kw_api/email_opt_in/";
    const std::string endpoint = APIEndpoints::EmailSignup();
    // Cuts the query from the app's own endpoint, so the route follows the parameters the app
    // sends. Without a question mark, npos + 1 would wrap to 0 and the whole endpoint would be
    // taken.
    route.query = endpoint.substr(endpoint.find('?') + 1);
    route.formFields = std::vector<std::string>{"email"};
    route.formValues = {{"email", "a@b.co"}};
    route.reply = reply;
    route.body = body;
    service.SetRoute(route);
  }
  // As a member it is built before SetUp, which needs its address, and lasts until after TearDown
  // has dropped the network object.
  FakeWebService service;
};

TEST_F(EmailSignupWebTest, OnlyAConfirmedSignUpIsStored) {
  struct Case {
    ReplyKind reply;
    const char* body;
    bool stored;
  };
  // The confirmed sign-up has to come last: settings are not cleared between cases, so after it no
  // case could expect an empty store.
  const Case cases[] = {{ReplyKind::Json, R"({"success": false, "msg": ""})", false},
                        {ReplyKind::Fail, "", false},
                        {ReplyKind::BadJson, "", false},
                        {ReplyKind::Json, R"({"success": true, "msg": ""})", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    Route(c.reply, c.body);
    EmailSignupManager::OnEmailProvided("a@b.co");
    AwaitReplies();
    // The keys are spelled out here, so a renamed key, which would lose the sign-ups players
    // already have stored, fails the test.
    EXPECT_EQ(engine::StoredSettings::GetInt("email_signup_complete", 0), c.stored ? 1 : 0);
    EXPECT_EQ(engine::StoredSettings::GetString("email_signup_response", ""), c.stored ? "a@b.co" : "");
  }
  // Four cases make four requests, so a failed or unreadable reply must not lead to a second try.
  ASSERT_EQ(service.Requests().size(), 4u);
  // The message is built only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(service.Faults().empty()) << service.Faults().front();
  EXPECT_NE(service.Requests()[0].query.find("platform=android"), std::string::npos);
}

class EmailSignupCheckTest : public engine::EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    Reset();
    engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
    DialogSystem::RegisterDefaultTemplate<EmailSignupDialog>();
  }
  void TearDown() override {
    Reset();
    EngineTest::TearDown();
  }
  static void Reset() {
    DialogSystem::ResetForTests();
    RemoteConfigManager::ResetForTests();
    DailyBonusSystem::ResetForTests();
    engine::Clock::Reset();
  }
  // A guest in the given session, with the daily bonus's window opening at 08:00 UTC of the first day.
  static void StartManager(int session, const char* utcTime, std::map<std::string, std::string> remote = {}) {
    // All that the manager's checks read is put in place before it is added, because its start-up
    // routine runs during the steps below. Those ten steps leave time for its waits, the sign-in
    // callback and the dialog queue.
    engine::StoredSettings::SetInt("session", session);
    engine::Clock::SetFixed(engine::Format::ParseRoundTrip(utcTime)->ToSystemTime());
    RemoteConfigManager::SetActivatedValues(std::move(remote));
    // Comes after the clock is fixed, so that the bonus is judged by the given time.
    DailyBonusSystem::CheckBonusValidity();
    engine::CreateObject("EmailSignup").AddComponent<EmailSignupManager>();
    for (int i = 0; i < 10; ++i) Step();
  }
  static bool Asked() { return DialogSystem::Find<EmailSignupDialog>() != nullptr; }
};

TEST_F(EmailSignupCheckTest, TheStartUpCheckFallsBackToSessionsThreeToFiveAndLeavesADueBonusToTheAfterBonusCheck) {
  struct Case {
    int session;
    const char* time;
    bool asked;
  };
  // At 06:00 the bonus is not yet due, so session 3 of the fallback {3, 4, 5} is asked and session
  // 2 is not. At 09:00 the bonus is due, and the start-up check ends without asking although
  // session 3 is listed.
  const Case cases[] = {{3, "2026-03-04T06:00:00Z", true},
                        {2, "2026-03-04T06:00:00Z", false},
                        {3, "2026-03-04T09:00:00Z", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.session) + " " + c.time);
    // Each case needs a fresh engine and store, so the fixture is taken down and set up by hand.
    // The order leaves it set up for the framework's own TearDown at the end.
    TearDown();
    SetUp();
    StartManager(c.session, c.time);
    EXPECT_EQ(Asked(), c.asked);
  }
}

TEST_F(EmailSignupCheckTest, AfterTheBonusOnlyARemoteConfigurationAsksAndASignedUpPlayerNever) {
  // At 09:00 the bonus is due, so the start-up check asks nothing and a dialog seen later can come
  // only from the after-bonus event.
  StartManager(3, "2026-03-04T09:00:00Z");
  DailyBonusController::OnPostBonusDialogs().Raise();
  Step();
  EXPECT_FALSE(Asked()) << "no fallback after the bonus";

  RemoteConfigManager::SetActivatedValues({{"email_signup", R"({"sessions": [3], "reward": 500})"}});
  // The configuration now lists session 3, so the stored sign-up is the one thing left to hold the
  // question back.
  engine::StoredSettings::SetInt("email_signup_complete", 1);
  DailyBonusController::OnPostBonusDialogs().Raise();
  Step();
  EXPECT_FALSE(Asked()) << "signed up already";

  // Only the flag changes; the configuration that was held back a moment ago now leads to the
  // dialog.
  engine::StoredSettings::SetInt("email_signup_complete", 0);
  DailyBonusController::OnPostBonusDialogs().Raise();
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_TRUE(Asked());
}

// What the player typed is what is judged: characters beyond ASCII are neither dropped nor let
// through, and an address longer than any mail server takes is refused with the message.
TEST_F(EmailSignupCheckTest, TheDialogJudgesTheAddressAsTypedAndRefusesOneTooLong) {
  // The domain has 9 characters, so 245 letters before it make exactly 254, the longest address
  // taken, and 246 make 255, which is refused.
  const std::string domain = "@mail.com";
  const struct {
    std::string typed;
    bool taken;
  } cases[] = {
      {"jos\u00e9@ex\u00e4mple.com", false},
      {std::string(EmailSignupDialog::MaxAddressLength - domain.size(), 'a') + domain, true},
      {std::string(EmailSignupDialog::MaxAddressLength + 1 - domain.size(), 'a') + domain, false},
  };
  for (const auto& c : cases) {
    engine::SceneObject& object = engine::CreateObject("Signup");
    auto& dialog = object.AddComponent<EmailSignupDialog>();
    dialog.emailInput = &object.AddChild("Email").AddComponent<engine::InputField>();
    dialog.emailInput->contentType = engine::InputField::ContentType::EmailAddress;
    dialog.emailValidationMessage = &object.AddChild("Validation");
    dialog.emailInput->Type(c.typed);
    // The field must keep the accented letters: if it dropped them, the rest could pass as a
    // well-formed address that the player never typed.
    EXPECT_EQ(dialog.emailInput->GetText(), c.typed);
    dialog.Submit();
    EXPECT_EQ(dialog.emailSubmitted, c.taken) << c.typed.size();
    EXPECT_EQ(dialog.emailValidationMessage->ActiveSelf(), !c.taken) << c.typed.size();
    object.Destroy();
    Step();
  }
}

}  // namespace
