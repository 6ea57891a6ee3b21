/*
 * Runs the support-code manager and its dialog against a fake web service on loopback, under a
 * clock the tests set by hand. The fixture clears the static state, points the endpoints at the
 * fake service, signs a user in and builds a manager. Start imitates a relaunch by rebuilding the
 * engine objects over the same stored settings, and Check sends one code and steps the engine
 * until the reply arrives. The tests then compare what the service received, what the settings
 * hold and what the player would be told.
 */
#include "economy/user_support_award_manager.h"

#include <chrono>
#include <thread>

#include "fake_support_code_service.h"
#include "economy/bonus_clock_test_fixture.h"
#include "economy/timer_utils.h"
#include "economy/user_support_award_dialog.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/input_field.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "platform/device_info.h"
#include "services/web/api_endpoints.h"
#include "services/web/connection.h"
#include "services/web/network_request.h"

using engine::StoredSettings;

namespace {

class SupportCodeTest : public BonusClockTest {
protected:
  // The order matters. The statics are cleared before anything is built, the clock is set before
  // Start because Start reads it, and the user id 42 given here is the kwid expected in the posted
  // body.
  void SetUp() override {
    BonusClockTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
    UserSupportAwardManager::ResetForTests();
    UserSupportAwardDialog::ResetForTests();
    At(Utc(3, 12));
    APIEndpoints::SetBaseServerUrl(service.BaseUrl());
    Connection::ResetForTests();
    platform::DeviceInfo::SetNetworkReachableForTests(true);
    Connection::ReportCheck(true);
    SignIn(false, 42);
    Start();
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
    UserSupportAwardManager::ResetForTests();
    UserSupportAwardDialog::ResetForTests();
    Connection::ResetForTests();
    BonusClockTest::TearDown();
  }

  // A new run: a fresh manager over the same stored settings.
  void Start() {
    // The time is read before the engine is reset and put back afterwards, so a relaunch does not
    // move the clock and a running time-out keeps its remaining length.
    const auto now = engine::Clock::UtcNow();
    engine::Engine::Reset();
    At(now);
    UserSupportAwardManager::ResetForTests();
    NetworkRequest::Build(engine::CreateObject("Network"));
    manager = &engine::CreateObject("Support").AddComponent<UserSupportAwardManager>();
  }

  // Sends a code and waits for the answer (the request goes over loopback).
  UserSupportAwardResponse Check(const std::string& code) {
    std::optional<UserSupportAwardResponse> answer;
    int calls = 0;
    manager->CheckSupportCode(code, [&](const UserSupportAwardResponse& response) {
      answer = response;
      ++calls;
    });
    // Each pass steps the engine by a sixtieth of a second and then sleeps for a millisecond,
    // which gives the loopback request real time to finish. The limit of 10,000 passes turns a
    // lost reply into a failed test with zero calls instead of a hang.
    for (int i = 0; i < 10'000 && !answer; ++i) {
      engine::Engine::Instance().Step(1.0f / 60.0f);
      if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 1);
    return answer.value_or(UserSupportAwardResponse{});
  }

  FakeSupportCodeService service;
  // Set again by Start, so tests must read it after a relaunch and not keep an earlier copy.
  UserSupportAwardManager* manager = nullptr;
};

TEST_F(SupportCodeTest, PostsTheFieldsInOrderAndAppliesCoinsStreakAndPoints) {
  int vipPoints = 0;
  UserSupportAwardDialog::SetVipPointsSetter([&](int points) { vipPoints = points; });
  service.Answer(R"({"success": true, "coins": "500", "streak": "4", "vip": "3000", "msg": "Enjoy"})");

  // The plus and the ampersand have meanings of their own in a form body, so they must arrive as
  // %2B and %26 to stay part of the code.
  const UserSupportAwardResponse response = Check("AB+C&");
  ASSERT_EQ(service.Bodies().size(), 1u);
  std::string expected = "code=AB%2BC%26&token=token&kwid=42";
  // The app key field is expected only when a key is set. Encoding it under an empty name gives
  // "=" and the value, and substr(1) drops that sign.
  if (!AppConstants::APIAppkey().empty()) expected += "&kw_app=" + NetworkRequest::EncodeForm({{"", AppConstants::APIAppkey()}}).substr(1);
  EXPECT_EQ(service.Bodies()[0], expected);
  EXPECT_EQ(service.ContentTypes()[0], "application/x-www-form-urlencoded");
  ASSERT_TRUE(response.success);
  EXPECT_EQ(response.msg, "Enjoy");

  UserSupportAwardDialog::ApplyAward(response);
  EXPECT_EQ(CreditManager::Credits(), 500);
  EXPECT_EQ(DailyBonusSystem::DailyStreak(), 4);
  EXPECT_EQ(StoredSettings::GetInt(DailyBonusSystem::DailyStreakKey), 4);
  EXPECT_EQ(vipPoints, 3000);
}

TEST_F(SupportCodeTest, EmptyOrZeroFieldsChangeNothing) {
  int vipCalls = 0;
  UserSupportAwardDialog::SetVipPointsSetter([&](int) { ++vipCalls; });
  // The vip field stays empty and the streak is "0", so neither may reach its setter or the
  // settings. The second call has unreadable coins, so the balance stays at the 500 from the
  // first.
  UserSupportAwardResponse response;
  response.success = true;
  response.coins = "500";
  response.streak = "0";
  UserSupportAwardDialog::ApplyAward(response);
  response.coins = "lots";
  UserSupportAwardDialog::ApplyAward(response);
  EXPECT_EQ(CreditManager::Credits(), 500);
  EXPECT_FALSE(StoredSettings::HasKey(DailyBonusSystem::DailyStreakKey));
  EXPECT_EQ(vipCalls, 0);
}

TEST_F(SupportCodeTest, FailedAndUnreadableRepliesBecomeRefusals) {
  struct Case {
    std::string reply;
    int status;
    std::string message;
  };
  // A readable refusal keeps the server's own message. A 500 status asks the player to try later,
  // while a 200 that cannot be read sends them to support. In the last case success is true, but
  // an object in place of the coins text spoils the whole record.
  const Case cases[] = {
      {R"({"success": false, "msg": "Code already used"})", 200, "Code already used"},
      {"oops", 500, "Request failed, please try again later"},
      {"<html>", 200, "Request failed, please contact support"},
      {R"({"success": true, "coins": {"a": 1}})", 200, "Request failed, please contact support"},
  };
  // Four codes stay below the limit of ten, so no case meets the time-out message.
  for (const Case& c : cases) {
    service.Answer(c.reply, c.status);
    const UserSupportAwardResponse response = Check("ABCDE");
    EXPECT_FALSE(response.success) << c.reply;
    EXPECT_EQ(response.msg, c.message) << c.reply;
  }
}

// Six codes, a restart, four more: the eleventh is refused unsent, and the time-out outlives a
// second restart until ten minutes have passed.
TEST_F(SupportCodeTest, TheEleventhCodeIsRefusedUnsentAcrossRestarts) {
  for (int i = 0; i < 6; ++i) Check("ABCDE");
  Start();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Check("ABCDE").msg, "Unknown code");
  EXPECT_EQ(Check("ABCDE").msg, UserSupportAwardManager::TIMEOUT_MESSAGE);
  EXPECT_EQ(service.Bodies().size(), 10u);
  // The stored time-out is its end, not its start: noon plus 600 seconds is 12:10, written as Unix
  // seconds in text.
  EXPECT_EQ(StoredSettings::GetString("support_timeout"),
            std::to_string(TimerUtils::ToUnixTimestamp(Utc(3, 12, 10))));

  Start();
  EXPECT_TRUE(manager->IsUserTimedOut());
  EXPECT_EQ(Check("ABCDE").msg, UserSupportAwardManager::TIMEOUT_MESSAGE);
  // One second before the end still refuses, and the end itself is already free. After that the
  // count reads 0, and the next code becomes the eleventh body the service has seen.
  At(Utc(3, 12, 9, 59));
  EXPECT_TRUE(manager->IsUserTimedOut());
  At(Utc(3, 12, 10));
  EXPECT_FALSE(manager->IsUserTimedOut());
  EXPECT_EQ(manager->Attempts(), 0);
  EXPECT_EQ(StoredSettings::GetString("support_timeout"), "");
  EXPECT_EQ(Check("ABCDE").msg, "Unknown code");
  EXPECT_EQ(service.Bodies().size(), 11u);
}

TEST_F(SupportCodeTest, ASecondManagerRemovesItself) {
  auto& second = engine::CreateObject("Support2").AddComponent<UserSupportAwardManager>();
  EXPECT_EQ(UserSupportAwardManager::Instance(), manager);
  EXPECT_TRUE(second.IsDestroyed());
}

// The dialog sends only five characters, upper-cased, and refuses while timed out.
TEST_F(SupportCodeTest, TheDialogSendsFiveCharactersUpperCased) {
  auto& dialog = engine::CreateObject("Dialog").AddComponent<UserSupportAwardDialog>();
  dialog.inputField = &engine::CreateObject("Input").AddComponent<engine::InputField>();
  dialog.submitButton = &engine::CreateObject("Submit").AddComponent<engine::Button>();
  dialog.OnCreated();
  EXPECT_FALSE(dialog.SubmitInteractable());
  // Four, five and six characters check both sides of the exact length.
  for (const auto& [text, enabled] : {std::pair{"abcd", false}, {"abcde", true}, {"abcdef", false}}) {
    dialog.inputField->SetText(text);
    EXPECT_EQ(dialog.SubmitInteractable(), enabled) << text;
  }
  dialog.inputField->SetText("abcde");
  dialog.CodeSubmitted();
  for (int i = 0; i < 10'000 && dialog.ValidationMessage().empty(); ++i) {
    engine::Engine::Instance().Step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(dialog.ValidationMessage(), "Unknown code");
  EXPECT_TRUE(dialog.SubmitInteractable());
  ASSERT_EQ(service.Bodies().size(), 1u);
  EXPECT_EQ(service.Bodies()[0].substr(0, 11), "code=ABCDE&");

  // The text has a valid length here, so the disabled button shows that the time-out outweighs the
  // length check.
  manager->TimeoutUser();
  dialog.CheckInputLength("abcde");
  EXPECT_FALSE(dialog.SubmitInteractable());
  EXPECT_EQ(dialog.ValidationMessage(), UserSupportAwardManager::TIMEOUT_MESSAGE);
}

}  // namespace
