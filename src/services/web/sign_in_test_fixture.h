#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/log.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "lobby/first_login_dialog.h"
#include "lobby/service_hooks.h"
#include "platform/device_info.h"
#include "services/gameserver/nakama_service.h"
#include "services/telemetry/remote_config_manager.h"
#include "lobby/about_dialog.h"
#include "services/web/api_endpoints.h"
#include "services/web/api_requests.h"
#include "services/web/connection.h"
#include "services/web/federated_user_system.h"
#include "services/web/network_request.h"
#include "services/web/persistence.h"
#include "services/web/player_suspension_manager.h"
#include "services/web/social_login_service.h"
#include "shell/app_constants.h"
#include "shell/dialog_system.h"
#include "web_fake.h"

// Keeps the merge question until the test answers it.
class PendingAccountMergePrompt : public AccountMergePrompt {
public:
  // One question at a time: a second one while the first is open is declined at once.
  void Ask(const UserData& device, const UserData& account, std::function<void(bool)> answer) override {
    if (answer_) {
      answer(false);
      return;
    }
    this->device = device;
    this->account = account;
    answer_ = std::move(answer);
  }
  bool HasQuestion() const { return static_cast<bool>(answer_); }
  void Answer(bool takeAccount) {
    // The stored answer is emptied before it is called, so the callback may ask a new question
    // without having it declined. With no open question the call does nothing.
    if (auto answer = std::exchange(answer_, {})) answer(takeAccount);
  }
  // These stay after the answer, so a test can still look at them; a declined second question does
  // not overwrite them.
  UserData device;
  UserData account;

private:
  std::function<void(bool)> answer_;
};

// A social service that signs in with whatever the test hands it.
class StandInLoginService : public TypedSocialLoginService<SocialLoginServiceUserData> {
public:
  explicit StandInLoginService(Provider provider) : provider_(provider) {}
  Provider ProviderType() const override { return provider_; }
  bool IsSupported() const override { return true; }
  std::string UserDataKey() const override { return "stand_in_login_" + std::to_string(static_cast<int>(provider_)); }
  std::string Token() const override { return userData() ? userData()->Token : ""; }
  engine::Routine ReValidateLogInInternal() override {
    ++revalidations;
    co_return;
  }
  engine::Routine LogInInternal() override {
    // Without a prepared sign-in the user data stays as it was, and the routine ends without a new
    // login. The data is copied, so the same value serves repeated sign-ins.
    if (nextSignIn) setUserData(std::make_shared<SocialLoginServiceUserData>(*nextSignIn));
    co_return;
  }
  void AddRequestFields(SingleSignOnRequest& request) const override {
    SocialLoginService::AddRequestFields(request);
    // Whichever provider it stands in for, the token goes out in googleToken, added after the base
    // class's own fields.
    if (const auto data = userData()) request.googleToken = data->Token;
  }

  std::optional<SocialLoginServiceUserData> nextSignIn;
  int revalidations = 0;

private:
  Provider provider_;
};

// The coordinator against the fake web service on loopback, the connection test answered by
// the test, dialogs made from bare templates.
class SignInTest : public engine::EngineTest {
protected:
  using Provider = FederatedUserSystem::SocialLoginProvider;

  void SetUp() override;
  void TearDown() override;
  static void ResetAll();

  // A record and token as a signed-in run leaves them.
  void SeedSignedIn(int kwid, std::int64_t credits, std::int64_t handsPlayed, const std::string& token);
  // Makes the coordinator; its set-up runs over the following frames.
  FederatedUserSystem& Start(std::vector<Provider> providers = {});
  // Frames, with real time for the loopback service, until done() or about five seconds.
  bool Settle(const std::function<bool()>& done);
  // Until set-up has finished and nothing is on the wire.
  bool SettleSetUp();
  bool SettleRequests();

  static fakes::WebRoute Sso(const std::string& body, fakes::ReplyKind reply = fakes::ReplyKind::Json);
  static fakes::WebRoute Upload(fakes::ReplyKind reply = fakes::ReplyKind::Json);
  static fakes::WebRoute Purchase(fakes::ReplyKind reply = fakes::ReplyKind::Json);
  // The requests to a path, in order.
  std::vector<fakes::LoggedRequest> RequestsTo(const std::string& path) const;
  static std::vector<std::pair<std::string, std::string>> Form(const std::string& body);
  static std::optional<std::string> Field(const std::string& body, const std::string& key);

  static std::vector<std::string> GenericDialogTitles();
  template <typename T>
  static int Shown() {
    int count = 0;
    // Counts dialogs of types derived from T as well, since the cast accepts them.
    for (Dialog* dialog : DialogSystem::ActiveDialogs()) count += dynamic_cast<T*>(dialog) != nullptr;
    return count;
  }

  fakes::FakeWebService service;
  // Shared with Persistence, so a test can read or change what the code under test has stored.
  std::shared_ptr<InMemorySecureStorage> secure;
  std::shared_ptr<PendingAccountMergePrompt> merge;
  std::vector<engine::LogEntry> logs;
  int logSink = -1;
  // The connection probe reads this at each call, so a change takes effect at the next probe.
  bool online = true;
  int stateChanges = 0;
  std::vector<std::string> loginFails;
  // Holds the handlers' subscriptions; they capture this and must end before the fixture does.
  std::vector<engine::Subscription> subscriptions;
};

inline void SignInTest::SetUp() {
  engine::EngineTest::SetUp();
  // Comes before the resets and everything after them, so that settings they write go to memory.
  engine::StoredSettings::UseInMemory();
  // Must precede the registrations below, which the resets would otherwise undo. It also clears
  // what an earlier test in the same process left behind.
  ResetAll();
  ConnectServiceHooks();
  AppConstants::Configure({.startCurrency = 1000, .facebookFirstTimeLoginAward = 500, .startingBetDenom = 1});
  secure = std::make_shared<InMemorySecureStorage>();
  Persistence::SetSecureStorage(secure);
  merge = std::make_shared<PendingAccountMergePrompt>();
  FederatedUserSystem::SetAccountMergePrompt(merge);
  // The provider is captured by value because the factory runs after the loop variable is gone;
  // each call makes a new service.
  for (const Provider provider : {Provider::Apple, Provider::Google, Provider::Facebook})
    SocialLoginService::RegisterProvider(provider, [provider] { return std::make_unique<StandInLoginService>(provider); });
  platform::DeviceInfo::SetNetworkReachableForTests(true);
  Connection::SetProbe([this] { return online; });
  // Points to the fake service's certificate file and is set before the network object is built.
  setenv("TRESMONTE_WEB_CA", service.CaFile().c_str(), 1);
  APIEndpoints::SetBaseServerUrl(service.BaseUrl());
  NetworkRequest::Build(engine::CreateObject("Network"));
  engine::CreateObject("Dialogs").AddComponent<DialogSystem>();
  DialogSystem::RegisterDefaultTemplate<GenericDialog>();
  DialogSystem::RegisterDefaultTemplate<BannedPlayerDialog>();
  DialogSystem::RegisterDefaultTemplate<FirstLoginDialog>();
  logSink = engine::Log::AddSink([this](const engine::LogEntry& entry) { logs.push_back(entry); });
  subscriptions.push_back(FederatedUserSystem::OnLoginStateChange().Subscribe([this] { ++stateChanges; }));
  subscriptions.push_back(
      FederatedUserSystem::OnLoginFail().Subscribe([this](const std::string& msg) { loginFails.push_back(msg); }));
}

inline void SignInTest::TearDown() {
  // The handlers and the log sink capture this, so they go first; the engine's tear-down may still
  // raise events or write to the log.
  subscriptions.clear();
  engine::Log::RemoveSink(logSink);
  unsetenv("TRESMONTE_WEB_CA");
  engine::EngineTest::TearDown();
  // Last, so that it also clears whatever the engine's tear-down changes in the static state.
  ResetAll();
}

inline void SignInTest::ResetAll() {
  AppConstants::ResetForTests();
  Persistence::ResetForTests();
  FederatedUserSystem::ResetForTests();
  SocialLoginService::ResetForTests();
  Connection::ResetForTests();
  NetworkRequest::ResetForTests();
  NakamaService::ResetForTests();
  DialogSystem::ResetForTests();
  PlayerSuspensionManager::ResetForTests();
  RemoteConfigManager::ResetForTests();
}

inline void SignInTest::SeedSignedIn(int kwid, std::int64_t credits, std::int64_t handsPlayed, const std::string& token) {
  // Starts from the current user, so fields not set here keep their values; the level is fixed at
  // 4.
  UserData record = FederatedUserSystem::GetUser();
  record.kwid = kwid;
  record.credits = credits;
  record.handsPlayed = handsPlayed;
  record.level = 4;
  Persistence::SetUserDetails(record);
  Persistence::SetLoginToken(token);
}

inline FederatedUserSystem& SignInTest::Start(std::vector<Provider> providers) {
  auto& coordinator = engine::CreateObject("SignIn").AddComponent<FederatedUserSystem>();
  // Set once the component exists, so code that runs inside AddComponent does not see the list,
  // while the frames that follow do.
  coordinator.AvailableLoginTypes = std::move(providers);
  return coordinator;
}

inline bool SignInTest::Settle(const std::function<bool()>& done) {
  // Up to 5000 rounds of one frame and at least a millisecond's sleep, hence about five seconds or
  // more. The condition is tested before the first step, so one that already holds costs no frame.
  for (int i = 0; i < 5000; ++i) {
    if (done()) return true;
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One more test, for a condition that the last step made true.
  return done();
}

inline bool SignInTest::SettleRequests() {
  // A few quiet frames in a row: a reply may start the next request.
  int quiet = 0;
  return Settle([&quiet] {
    const bool idle = NetworkRequest::Instance()->InFlight() == 0;
    quiet = idle ? quiet + 1 : 0;
    // Needs 31 idle checks in a row, which is 30 frames; a single request in flight starts the
    // count again.
    return quiet > 30;
  });
}

inline bool SignInTest::SettleSetUp() {
  // Set-up is awaited first, because the wire can be quiet before it has sent anything. If it
  // never finishes, the second wait is skipped and the result is false.
  return Settle([] { return FederatedUserSystem::IsInitialized(); }) && SettleRequests();
}

inline fakes::WebRoute SignInTest::Sso(const std::string& body, fakes::ReplyKind reply) {
  fakes::WebRoute route;
  route.path = "/kw_api/single_signin/";
  route.contentType = "application/x-www-form-urlencoded";
  route.reply = reply;
  route.body = body;
  return route;
}

inline fakes::WebRoute SignInTest::Upload(fakes::ReplyKind reply) {
  fakes::WebRoute route;
  route.path = "/kw_api/users/details_set/";
  route.formFields = std::vector<std::string>{"platform", "kwid",  "token",       "xp",         "level", "royalFlush",
                                              "payer",    "credits", "handsWon", "handsPlayed", "biggestWin", "vip",
                                              "debug"};
  route.reply = reply;
  // Holds the reply back so that an upload stays on the wire over many frames, and a test can act
  // while it is pending.
  route.delay = std::chrono::milliseconds(150);
  return route;
}

inline fakes::WebRoute SignInTest::Purchase(fakes::ReplyKind reply) {
  fakes::WebRoute route;
  route.path = "/kw_api/users/coins/";
  route.reply = reply;
  return route;
}

inline std::vector<fakes::LoggedRequest> SignInTest::RequestsTo(const std::string& path) const {
  std::vector<fakes::LoggedRequest> found;
  for (const auto& request : service.Requests())
    if (request.path == path) found.push_back(request);
  return found;
}

// Splits a form body into decoded pairs, keeping their order and repeated names. "a=1&b=x%20y+z&c"
// gives a with "1", b with "x y z" and c with an empty value.
inline std::vector<std::pair<std::string, std::string>> SignInTest::Form(const std::string& body) {
  const auto decode = [](const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        out += ' ';
      } else if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += text[i];
      }
    }
    return out;
  };
  std::vector<std::pair<std::string, std::string>> fields;
  std::size_t at = 0;
  // An empty body gives no fields, whereas a trailing "&" gives a last pair with empty name and
  // value, because at may equal the size. Without another "&", end is the size and at moves past
  // it, which ends the loop.
  while (at <= body.size() && !body.empty()) {
    const std::size_t end = std::min(body.find('&', at), body.size());
    const std::string pair = body.substr(at, end - at);
    // Only the first "=" divides, so "t=a=b" has the value "a=b". Decoding comes after both
    // splits, so an escaped "&" or "=" stays part of its value.
    const std::size_t equals = pair.find('=');
    fields.emplace_back(decode(pair.substr(0, equals)), equals == std::string::npos ? "" : decode(pair.substr(equals + 1)));
    at = end + 1;
  }
  return fields;
}

// Returns the first field of that name; nullopt means it was not sent, as opposed to sent empty.
inline std::optional<std::string> SignInTest::Field(const std::string& body, const std::string& key) {
  for (const auto& [name, value] : Form(body))
    if (name == key) return value;
  return std::nullopt;
}

inline std::vector<std::string> SignInTest::GenericDialogTitles() {
  std::vector<std::string> titles;
  for (Dialog* dialog : DialogSystem::ActiveDialogs())
    if (const auto* generic = dynamic_cast<GenericDialog*>(dialog)) titles.push_back(generic->title);
  return titles;
}
