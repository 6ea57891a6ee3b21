/*
 * Runs the sign-in coordinator through its start-up, sign-in, upload, purchase and sign-out paths
 * against a scripted web service, and checks the requests sent, the user record, the stored
 * settings, the events and the dialogs. A test first seeds stored state and sets the service's
 * replies, because start-up acts on them as soon as it runs; it then calls Start and waits with
 * SettleSetUp. Later operations return before their work is done, so each is followed by a wait
 * for a visible result before anything is asserted. Changing a route or clearing the request log
 * between steps separates what one step sent from what the next one sends.
 */
#include "services/web/federated_user_system.h"

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "services/telemetry/recording_velkrin_adapter.h"
#include "services/web/sign_in_test_fixture.h"

namespace {

using fakes::ReplyKind;

// The recorded requests are told apart by these paths, so the counts below cover one kind of
// exchange at a time.
constexpr const char* kSso = "/kw_api/single_signin/";
constexpr const char* kUpload = "/kw_api/users/details_set/";
constexpr const char* kPurchase = "/kw_api/users/coins/";

// Builds a successful sign-on reply. Level, experience, name and stamp are fixed, so tests can
// rely on stamp 12. The token is inserted without escaping, and extra goes just before the closing
// brace, so it must begin with a comma: passing , "suspend": 1 gives a reply that ends in
// "loginStamp": 12, "suspend": 1}.
std::string AccountReply(int kwid, std::int64_t credits, std::int64_t handsPlayed, const std::string& token,
                         const std::string& extra = "") {
  return R"({"success": true, "kwid": )" + std::to_string(kwid) + R"(, "credits": )" + std::to_string(credits) +
         R"(, "handsPlayed": )" + std::to_string(handsPlayed) + R"(, "level": 9, "xp": 40, "formattedName": "Ann B.",)" +
         R"( "token": ")" + token + R"(", "loginStamp": 12)" + extra + "}";
}

class FederatedUserSystemTest : public SignInTest {};

// The stored Google data stands for a sign-in left over from an earlier run. Since no web account
// is stored beside it, start-up has to drop it rather than use it to sign in.
TEST_F(FederatedUserSystemTest, AGuestStartSendsNothingSignsServicesOutAndReportsOnce) {
  secure->Set("stand_in_login_2", R"({"Token": "google-token", "GivenName": "Ann"})");
  int early = 0;
  // Registered before Start, so it has to be queued; the count of 1 below shows that the queue
  // ran, and ran once.
  FederatedUserSystem::CallWhenInitialised([&early] { ++early; });
  Start({Provider::Google});
  ASSERT_TRUE(SettleSetUp());

  EXPECT_TRUE(service.Requests().empty());
  EXPECT_FALSE(FederatedUserSystem::IsSignedInto(Provider::Google));
  EXPECT_FALSE(secure->Get("stand_in_login_2")) << "signing out unstores the service's user data";
  EXPECT_TRUE(NakamaService::IsInitialised());
  EXPECT_TRUE(FederatedUserSystem::InitialLoginComplete());
  EXPECT_FALSE(FederatedUserSystem::IsOffline());
  EXPECT_EQ(stateChanges, 1);
  EXPECT_EQ(early, 1);
  int late = 0;
  FederatedUserSystem::CallWhenInitialised([&late] { ++late; });
  EXPECT_EQ(late, 1) << "after set-up a callback runs before the call returns";
}

// Being offline at launch is not treated as a failed login: callbacks waiting for set-up still run
// and the stored account stays usable.
TEST_F(FederatedUserSystemTest, WithoutAConnectionSetUpEndsOfflineWithoutAnEvent) {
  online = false;
  SeedSignedIn(77, 4000, 10, "tok-1");
  int waited = 0;
  FederatedUserSystem::CallWhenInitialised([&waited] { ++waited; });
  Start();
  ASSERT_TRUE(SettleSetUp());
  EXPECT_TRUE(FederatedUserSystem::IsOffline());
  EXPECT_TRUE(service.Requests().empty());
  // No exchange was tried, so there is no change to report; a sign-on that was tried and failed
  // raises one event, as the next suite checks.
  EXPECT_EQ(stateChanges, 0);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 4000);
}

// Runs the same expectations for each faulty reply kind, since an error status, unreadable text
// and a reported failure must all lead to the same retries.
class FailedSingleSignOnTest : public SignInTest, public testing::WithParamInterface<ReplyKind> {};

TEST_P(FailedSingleSignOnTest, IsRepeatedFiveTimesThenTheAppRunsOfflineAndAReconnectWaits) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  // The body claims success and carries a token on purpose. Were it believed despite the fault,
  // the token would replace tok-1 and the app would count as online; the odd token text also makes
  // a leak into the logs easy to find.
  service.SetRoute(Sso(R"({"success": true, "token": "leaked-token"})", GetParam()));
  Start();
  ASSERT_TRUE(SettleSetUp());

  // One first try plus SSO_ATTEMPTS repeats gives 1 + 5 = 6. The waits between them are 0.1, 0.2,
  // 0.4, 0.8 and 1.6 seconds, about 3.1 seconds in all.
  EXPECT_EQ(RequestsTo(kSso).size(), 6u);
  EXPECT_TRUE(FederatedUserSystem::IsOffline());
  EXPECT_FALSE(FederatedUserSystem::InitialLoginComplete());
  EXPECT_FALSE(NakamaService::IsInitialised());
  // Listeners hear of one state change for the whole series, while the failure event is raised for
  // each of the six tries.
  EXPECT_EQ(stateChanges, 1);
  EXPECT_EQ(loginFails.size(), 6u);
  int errors = 0;
  for (const auto& entry : logs) {
    // The comparison adds 1 or 0, so this counts exact matches; a message with the reply text
    // appended would not be counted.
    errors += entry.message == "SingleSign on error: FAIL";
    EXPECT_EQ(entry.message.find("leaked-token"), std::string::npos) << entry.message;
  }
  EXPECT_EQ(errors, 6);
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 4000) << "the stored record stays";
  EXPECT_EQ(Persistence::LoginToken(), "tok-1");

  // A reconnect soon after leaves the failing service alone.
  FederatedUserSystem::Instance()->StartRoutine(FederatedUserSystem::AttemptReconnect());
  // Gives the reconnect time to send something; the count staying at 6 shows that it did not start
  // a seventh exchange.
  ASSERT_TRUE(SettleRequests());
  EXPECT_EQ(RequestsTo(kSso).size(), 6u);
  EXPECT_TRUE(FederatedUserSystem::IsOffline());
}

INSTANTIATE_TEST_SUITE_P(Replies, FailedSingleSignOnTest,
                         testing::Values(ReplyKind::Fail, ReplyKind::BadJson, ReplyKind::ServerError),
                         [](const testing::TestParamInfo<ReplyKind>& info) {
                           // The names become part of the test names, which googletest requires to
                           // be unique and made of letters, digits or underscores. A kind added to
                           // the list above needs its own case here, or it would share the name
                           // ServerError.
                           switch (info.param) {
                             case ReplyKind::Fail: return std::string("Fail");
                             case ReplyKind::BadJson: return std::string("BadJson");
                             default: return std::string("ServerError");
                           }
                         });

TEST_F(FederatedUserSystemTest, ASignOnThatTimedOutIsRepeatedAfreshAndTheStampOfTheReplyThatArrivesIsKept) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  // The stored stamp is the one the first request must carry; the retry must not reuse it.
  engine::StoredSettings::SetInt(FederatedUserSystem::LoginStampKey, 12);
  // The service takes the first request but answers after the client has given up on it.
  fakes::WebRoute slow = Sso(AccountReply(77, 4000, 10, "tok-2"), ReplyKind::Late);
  // Two seconds more than the client waits, so the client has given up by the time the service
  // answers.
  slow.delay = std::chrono::seconds(NetworkRequest::TimeoutSeconds + 2);
  service.SetRoute(slow);
  Start();
  // The route may be replaced only after the first request has arrived, otherwise that request
  // would get the quick answer and nothing would time out.
  ASSERT_TRUE(Settle([this] { return RequestsTo(kSso).size() == 1; }));
  std::string answer = AccountReply(77, 4000, 10, "tok-3");
  // The 16 characters replaced are the whole of "loginStamp": 12, so the text must match what
  // AccountReply writes; if it were not found, replace would throw. Stamp 13 differs from the
  // stored 12, which lets the check below prove that it came from this reply.
  answer.replace(answer.find(R"("loginStamp": 12)"), 16, R"("loginStamp": 13)");
  service.SetRoute(Sso(answer));
  // The client's timeout passes in real time, so this loop steps the app against the clock. The
  // limit of five seconds past the timeout lets a missing retry fail at the request count instead
  // of hanging.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(NetworkRequest::TimeoutSeconds + 5);
  while (RequestsTo(kSso).size() < 2 && std::chrono::steady_clock::now() < until) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(SettleSetUp());

  const auto sent = RequestsTo(kSso);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Field(sent[0].body, "loginStamp"), "12");
  EXPECT_EQ(Field(sent[1].body, "loginStamp"), "0") << "the stamp the service may have replaced is not sent again";
  EXPECT_EQ(engine::StoredSettings::GetInt(FederatedUserSystem::LoginStampKey, 0), 13);
  EXPECT_EQ(Persistence::LoginToken(), "tok-3");
  EXPECT_FALSE(FederatedUserSystem::IsOffline());
}

TEST_F(FederatedUserSystemTest, ASignedInStartTakesTheAccountAndStoresTheNewTokenAndStamp) {
  SeedSignedIn(77, 4000, 30, "tok-1");
  LoginCredentials credentials;
  credentials.username = "ann@example.com";
  // Held in memory only until the reset below, so a password in the start-up request would mean
  // that it had been written to storage.
  credentials.password = "secret-pw";
  Persistence::SetLoginCredentials(credentials);
  Persistence::ResetForTests();  // a new run: only what was stored remains
  // The same storage object is attached again, which is how the new run finds the token and the
  // e-mail of the old one.
  Persistence::SetSecureStorage(secure);
  // The reply differs from the device on both points checked below, 20 hands against 30 and 5000
  // coins against 4000, so the assertions tell which side was kept: the device's 30 and 4000.
  service.SetRoute(Sso(AccountReply(77, 5000, 20, "tok-2")));
  Start();
  ASSERT_TRUE(SettleSetUp());

  const auto sent = RequestsTo(kSso);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fault, "");
  EXPECT_EQ(Field(sent[0].body, "token"), "tok-1");
  EXPECT_EQ(Field(sent[0].body, "email"), "ann@example.com");
  EXPECT_FALSE(Field(sent[0].body, "password")) << "start-up signs in with the token";
  // No stamp was seeded, and a missing stamp is sent as 0.
  EXPECT_EQ(Field(sent[0].body, "loginStamp"), "0");
  EXPECT_EQ(Field(sent[0].body, "kwid"), "77");

  // The device played more hands, so its statistics stay; the coins follow the account.
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 4000);
  EXPECT_EQ(FederatedUserSystem::GetUser().handsPlayed, 30);
  EXPECT_EQ(Persistence::LoginToken(), "tok-2");
  EXPECT_EQ(engine::StoredSettings::GetInt(FederatedUserSystem::LoginStampKey, 0), 12);
  EXPECT_TRUE(FederatedUserSystem::IsEmailSignedIn());
  EXPECT_TRUE(NakamaService::IsInitialised());
  EXPECT_EQ(stateChanges, 1);
  // The device's statistics were uploaded with the new token.
  const auto uploads = RequestsTo(kUpload);
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(Field(uploads[0].body, "token"), "tok-2");
  EXPECT_EQ(Field(uploads[0].body, "handsPlayed"), "30");
}

// The reply is a success that also orders a sign-out, so the account's 5000 coins and new token
// must not survive, and the player goes back to a fresh guest.
TEST_F(FederatedUserSystemTest, AForcedSignOutLeavesAGuestWithTheDeviceCoinsAndBothDialogs) {
  // The guest's own coins, kept apart from the account's 4000; sign-out has to bring back this
  // 1234.
  engine::StoredSettings::SetInt64(Persistence::DeviceCreditsKey, 1234);
  SeedSignedIn(77, 4000, 10, "tok-1");
  secure->Set(NakamaService::AuthTokenKey, "game-token");
  secure->Set(NakamaService::RefreshTokenKey, "game-refresh");
  secure->Set(NakamaService::UserKey, "custom-77");
  service.SetRoute(Sso(AccountReply(77, 5000, 20, "tok-2", R"(, "forceLogout": 1)")));
  Start();
  ASSERT_TRUE(SettleSetUp());
  // The dialogs may open some steps after set-up ends. A timeout here is not asserted, because the
  // title checks below then fail with more detail.
  Settle([] { return DialogSystem::ActiveDialogs().size() >= 2; });

  const UserData& record = FederatedUserSystem::GetUser();
  EXPECT_EQ(record.kwid, 0);
  EXPECT_EQ(record.credits, 1234);
  EXPECT_EQ(record.level, 1);
  EXPECT_EQ(record.handsPlayed, 0);
  EXPECT_FALSE(FederatedUserSystem::IsSignedIn());
  EXPECT_EQ(Persistence::LoginToken(), "");
  EXPECT_FALSE(secure->Get(NakamaService::AuthTokenKey)) << "the account's game-server tokens go before Init";
  EXPECT_FALSE(secure->Get(NakamaService::RefreshTokenKey));
  EXPECT_FALSE(secure->Get(NakamaService::UserKey));
  EXPECT_TRUE(NakamaService::IsInitialised());
  const auto titles = GenericDialogTitles();
  // Each title is searched for on its own, so the order in which the two dialogs open does not
  // matter.
  EXPECT_NE(std::find(titles.begin(), titles.end(), "SIGN OUT SUCCESSFUL"), titles.end());
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Your login has expired"), titles.end());
}

TEST_F(FederatedUserSystemTest, ARefusalAtStartUpSignsOutToAGuest) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  service.SetRoute(Sso(R"({"success": false, "msg": "expired"})"));
  Start();
  ASSERT_TRUE(SettleSetUp());
  // A readable refusal is an answer, not a fault: it is reported once and not repeated, unlike the
  // six tries of the suite above.
  EXPECT_EQ(loginFails, std::vector<std::string>{"expired"});
  EXPECT_FALSE(FederatedUserSystem::IsSignedIn());
  // The login counts as complete although it was refused, because the service was reached and the
  // player is now settled as a guest.
  EXPECT_TRUE(FederatedUserSystem::InitialLoginComplete());
  Settle([] { return GenericDialogTitles().size() >= 2; });
  const auto titles = GenericDialogTitles();
  EXPECT_NE(std::find(titles.begin(), titles.end(), "Your login has expired"), titles.end());
}

TEST_F(FederatedUserSystemTest, ASuspendedAccountShowsOneBannedDialog) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  service.SetRoute(Sso(AccountReply(77, 5000, 20, "tok-2", R"(, "suspend": 1)")));
  Start();
  ASSERT_TRUE(SettleSetUp());
  Settle([] { return Shown<BannedPlayerDialog>() > 0; });
  // The wait above ends at the first dialog, so ten more steps give a second one the chance to
  // appear before the count.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(Shown<BannedPlayerDialog>(), 1);
  EXPECT_TRUE(PlayerSuspensionManager::IsSuspended(false));
}

// The sign-in stays suspended while the merge question is open, and the app goes on running as
// account 77 until the answer comes.
TEST_F(FederatedUserSystemTest, ADeclinedMergeChangesNothingAndEndsTheSignIn) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  // The reply equals the seeded record, so start-up leaves account 77 in place and nothing needs
  // merging before the real question.
  service.SetRoute(Sso(AccountReply(77, 4000, 10, "tok-1")));
  Start();
  ASSERT_TRUE(SettleSetUp());
  service.SetRoute(Sso(AccountReply(88, 9000, 5, "tok-88")));

  FederatedUserSystem::EmailSignIn("bob@example.com", "pw-bob", false);
  ASSERT_TRUE(Settle([this] { return merge->HasQuestion(); }));
  EXPECT_EQ(merge->device.kwid, 77);
  EXPECT_EQ(merge->account.kwid, 88);
  // While the question is open the record is still account 77's, and so is the token it uploads with.
  service.SetRoute(Upload());
  // Changing the coins is enough to start an upload, which shows whose id and token are in use
  // while the question is open.
  FederatedUserSystem::GetUser().SetCredits(4100);
  ASSERT_TRUE(Settle([this] { return RequestsTo(kUpload).size() == 1; }));
  EXPECT_EQ(Field(RequestsTo(kUpload)[0].body, "kwid"), "77");
  EXPECT_EQ(Field(RequestsTo(kUpload)[0].body, "token"), "tok-1");
  // Lets the upload finish before the log is cleared, so that it cannot be mixed up with the
  // requests that follow.
  ASSERT_TRUE(SettleRequests());
  service.ClearLog();
  // Read before answering, because the answer may raise the event before the call returns.
  const int before = stateChanges;
  merge->Answer(false);
  ASSERT_TRUE(Settle([this, before] { return stateChanges > before; })) << "the sign-in ends";

  EXPECT_EQ(FederatedUserSystem::GetUser().kwid, 77);
  // The 4100 set during the question survives; going back to a copy taken when the sign-in began
  // would give 4000.
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 4100);
  EXPECT_EQ(Persistence::LoginToken(), "tok-1");
  EXPECT_TRUE(Persistence::GetLoginCredentials().username.empty()) << "a declined sign-in stores nothing";
  // Declining is the player's choice and not an error, so no failure dialog opens.
  EXPECT_TRUE(GenericDialogTitles().empty());

  // The next sign-in is possible, and a confirmed merge uploads the account with its own token.
  FederatedUserSystem::EmailSignIn("bob@example.com", "pw-bob", false);
  ASSERT_TRUE(Settle([this] { return merge->HasQuestion(); }));
  merge->Answer(true);
  ASSERT_TRUE(Settle([] { return Persistence::LoginToken() == "tok-88"; }));
  ASSERT_TRUE(SettleRequests());
  EXPECT_EQ(FederatedUserSystem::GetUser().kwid, 88);
  // The reward is still paid here, so the declined attempt did not use it up.
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 9000 + 500) << "the account's and the first sign-in reward";
  const auto uploads = RequestsTo(kUpload);
  ASSERT_FALSE(uploads.empty());
  EXPECT_EQ(Field(uploads[0].body, "kwid"), "88");
  EXPECT_EQ(Field(uploads[0].body, "token"), "tok-88") << "the new account's token, not the old one";
}

TEST_F(FederatedUserSystemTest, AGuestSigningInKeepsItsCoinsForSignOutAndGetsTheAccountsOfflineCoins) {
  FederatedUserSystem::GetUser().SetCredits(800);
  // With the stored amount removed, the 800 checked after the sign-in can only be there because
  // the sign-in saved the guest's coins.
  engine::StoredSettings::DeleteKey(Persistence::DeviceCreditsKey);
  // Coins played offline by account 77 before it was signed out on this device.
  engine::StoredSettings::SetInt64("signed_in_offline_coin_tracker_77", 300);
  Start();
  ASSERT_TRUE(SettleSetUp());
  service.SetRoute(Sso(AccountReply(77, 5000, 20, "tok-2")));

  FederatedUserSystem::EmailSignIn("ann@example.com", "secret-pw", false);
  ASSERT_TRUE(Settle([] { return FederatedUserSystem::IsSignedIn(); }));
  ASSERT_TRUE(SettleRequests());
  // 5000 from the account, 300 tracked offline and 500 for the first sign-in make 5800.
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 5300 + 500) << "the account's, its offline change, the reward";
  // Set back to zero once it is added, so a later sign-in cannot pay the 300 again.
  EXPECT_EQ(engine::StoredSettings::GetString("signed_in_offline_coin_tracker_77"), "0");
  EXPECT_EQ(Persistence::AnonDeviceCredits(), 800);

  FederatedUserSystem::LogOut();
  EXPECT_FALSE(FederatedUserSystem::IsSignedIn());
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 800) << "the guest's own coins, not the account's";
  EXPECT_EQ(FederatedUserSystem::GetUser().level, 1);
  EXPECT_EQ(FederatedUserSystem::GetDisplayName(), "Guest");
}

TEST_F(FederatedUserSystemTest, TheEmailSignInSendsThePasswordOnceAndStoresTheEmailOnlyOnSuccess) {
  Start();
  ASSERT_TRUE(SettleSetUp());
  service.SetRoute(Sso(R"({"success": false, "msg": "email"})"));
  FederatedUserSystem::EmailSignIn("ann@example.com", "secret-pw", true);
  // Set-up raised the first change and the end of this sign-in the second, so 2 means that the
  // refused attempt is over; the accepted one below makes it 3.
  ASSERT_TRUE(Settle([this] { return stateChanges == 2; }));
  EXPECT_EQ(loginFails, std::vector<std::string>{"email"});
  EXPECT_FALSE(secure->Get(Persistence::LoginCredentialsKey)) << "a failure stores nothing";
  Settle([] { return !GenericDialogTitles().empty(); });
  // The whole list is compared, so a second dialog for the same failure would also fail here.
  EXPECT_EQ(GenericDialogTitles(), std::vector<std::string>{"Something went wrong..."});

  service.SetRoute(Sso(AccountReply(77, 5000, 20, "tok-2")));
  FederatedUserSystem::EmailSignIn("ann@example.com", "secret-pw", false);
  ASSERT_TRUE(Settle([this] { return stateChanges == 3; }));
  const auto sent = RequestsTo(kSso);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Field(sent[0].body, "isSignup"), "1");
  EXPECT_EQ(Field(sent[1].body, "isSignup"), "0");
  EXPECT_EQ(Field(sent[1].body, "password"), "secret-pw");
  EXPECT_EQ(Field(sent[1].body, "email"), "ann@example.com");

  EXPECT_TRUE(FederatedUserSystem::IsEmailSignedIn());
  const auto stored = secure->Get(Persistence::LoginCredentialsKey);
  // Asserted rather than expected, because the lines below dereference the value.
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->find("ann@example.com"), std::string::npos);
  EXPECT_EQ(stored->find("secret-pw"), std::string::npos);
  EXPECT_EQ(Persistence::GetLoginCredentials().password, "") << "not held past its exchange";
  // The user state is kept in the ordinary settings, and the token must not be copied there from
  // the secure storage.
  EXPECT_EQ(engine::StoredSettings::GetString(Persistence::UserStateKey).find("tok-2"), std::string::npos);
  // Covers the refused and the accepted exchange, since the log has been collected through both.
  for (const auto& entry : logs) {
    EXPECT_EQ(entry.message.find("secret-pw"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("tok-2"), std::string::npos) << entry.message;
  }
  // A later exchange in the same run signs in with the token, never the password again.
  FederatedUserSystem::SetOffline(true);
  engine::Routine again = FederatedUserSystem::SingleSignOn(nullptr, false, {});
  // SingleSignOn only creates the routine; it has to be moved into StartRoutine to be run. The
  // null service means that no social provider takes part, and the empty callback is allowed.
  FederatedUserSystem::Instance()->StartRoutine(std::move(again));
  ASSERT_TRUE(Settle([this] { return RequestsTo(kSso).size() == 3; }));
  EXPECT_FALSE(Field(RequestsTo(kSso)[2].body, "password"));
  EXPECT_EQ(Field(RequestsTo(kSso)[2].body, "token"), "tok-2");
}

TEST_F(FederatedUserSystemTest, TheFirstSignInRewardIsPaidAndMarkedBeforeItShowsAndOnlyOnce) {
  Start();
  ASSERT_TRUE(SettleSetUp());
  // Installed after set-up, so the first recorded call belongs to the e-mail sign-in and not to
  // start-up.
  const auto analytics = Tolvane::RecordingVelkrinAdapter::Install(Tolvane::RecordingVelkrinAdapter::TypedName);
  service.SetRoute(Sso(AccountReply(77, 5000, 20, "tok-2")));
  FederatedUserSystem::EmailSignIn("ann@example.com", "secret-pw", false);
  ASSERT_TRUE(Settle([] { return FederatedUserSystem::IsSignedIn(); }));
  ASSERT_TRUE(Settle([&] { return !analytics->calls.empty(); }));
  EXPECT_EQ(analytics->calls.front().operation, "LogLoginComplete");
  // An e-mail sign-in has no social provider, so this also checks that None is reported as Email.
  EXPECT_EQ(Tolvane::RecordingVelkrinAdapter::ArgumentText(analytics->calls.front().arguments[0]),
            Tolvane::RecordingVelkrinAdapter::ArgumentText(Tolvane::UserLoginMethod::Email));
  ASSERT_TRUE(Settle([] { return Shown<FirstLoginDialog>() == 1; }));
  // The mark is already stored while the dialog is open, so an app closed at this point would not
  // pay again at the next sign-in.
  EXPECT_EQ(engine::StoredSettings::GetInt(FederatedUserSystem::FirstSignInRewardedKey, 0), 1);
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 5500) << "paid before the dialog closes";
  EXPECT_EQ(DialogSystem::Find<FirstLoginDialog>()->Prize(), "500 Coins");

  DialogSystem::Find<FirstLoginDialog>()->Close();
  Settle([] { return Shown<FirstLoginDialog>() == 0; });
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 5500) << "closing pays nothing more";

  FederatedUserSystem::LogOut();
  FederatedUserSystem::EmailSignIn("ann@example.com", "secret-pw", false);
  ASSERT_TRUE(Settle([] { return FederatedUserSystem::IsSignedIn(); }));
  // An absence cannot be waited for, so a fixed number of steps gives a wrongly repeated dialog
  // time to open.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(Shown<FirstLoginDialog>(), 0);
}

TEST_F(FederatedUserSystemTest, AnUploadIsMarkedAtOnceAndOneAskedMeanwhileIsResentAfter) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  service.SetRoute(Sso(AccountReply(77, 4000, 10, "tok-1")));
  Start();
  ASSERT_TRUE(SettleSetUp());
  // Each reply waits long enough that the second ask surely comes while the first is out.
  fakes::WebRoute slowUpload = Upload(fakes::ReplyKind::Late);
  // While this first upload is out, both later asks must be held back and merged into one resend.
  slowUpload.delay = std::chrono::milliseconds(1500);
  service.SetRoute(slowUpload);
  service.ClearLog();

  FederatedUserSystem::GetUser().SetCredits(4100);
  // Checked without a step in between: the mark must be set inside the call, or a second ask in
  // the same frame would start its own upload.
  EXPECT_TRUE(FederatedUserSystem::IsUpdatingUserDetails());
  ASSERT_TRUE(Settle([this] { return RequestsTo(kUpload).size() == 1; }));
  int done = 0;
  // This change asks for an upload by itself, and the next line asks again, so two asks are
  // waiting behind one request.
  FederatedUserSystem::GetUser().SetCredits(3900);
  FederatedUserSystem::UpdateUserDetails([&done] { ++done; });
  EXPECT_EQ(done, 0) << "it waits for the resend";
  ASSERT_TRUE(Settle([&done] { return done == 1; }));
  ASSERT_TRUE(SettleRequests());

  const auto uploads = RequestsTo(kUpload);
  ASSERT_EQ(uploads.size(), 2u) << "one resend for both asks";
  EXPECT_EQ(uploads[0].fault, "");
  EXPECT_EQ(Field(uploads[0].body, "credits"), "4100");
  EXPECT_EQ(Field(uploads[1].body, "credits"), "3900") << "spending is uploaded too";
  EXPECT_FALSE(FederatedUserSystem::IsUpdatingUserDetails());

  // A guest, or no coordinator, sends nothing and answers at once.
  FederatedUserSystem::LogOut(false);
  ASSERT_TRUE(SettleRequests());
  service.ClearLog();
  FederatedUserSystem::UpdateUserDetails([&done] { ++done; });
  // The count goes from 1 to 2 with no step in between, so a caller that waits for onDone is not
  // left hanging when there is nothing to send.
  EXPECT_EQ(done, 2);
  ASSERT_TRUE(SettleRequests());
  EXPECT_TRUE(RequestsTo(kUpload).empty());
}

TEST_F(FederatedUserSystemTest, UploadsAskedDuringTheReconnectionWaitShareOneSend) {
  SeedSignedIn(77, 4000, 10, "tok-1");
  service.SetRoute(Sso(AccountReply(77, 4000, 10, "tok-1")));
  Start();
  ASSERT_TRUE(SettleSetUp());
  service.SetRoute(Upload());
  // The reconnection pings the service for real, which takes a while.
  fakes::WebRoute ping;
  ping.method = "GET";
  ping.path = "/kw_api/site/connectiontest/";
  ping.reply = ReplyKind::Late;
  ping.body = R"({"success": true, "maint": false})";
  ping.delay = std::chrono::milliseconds(100);
  service.SetRoute(ping);
  // Clears the probe, so that the connection test goes through the ping route set above.
  Connection::SetProbe({});
  service.ClearLog();
  // Being offline makes the upload reconnect first, which opens the wait in which the second ask
  // arrives.
  FederatedUserSystem::SetOffline(true);

  int done = 0;
  FederatedUserSystem::UpdateUserDetails([&done] { ++done; });
  EXPECT_TRUE(FederatedUserSystem::IsUpdatingUserDetails()) << "marked before the reconnection";
  FederatedUserSystem::GetUser().SetCredits(4200);
  ASSERT_TRUE(Settle([&done] { return done == 1; }));
  ASSERT_TRUE(SettleRequests());
  const auto uploads = RequestsTo(kUpload);
  // One send is enough here, where the test before needed two: nothing had left yet when the coins
  // changed, and the record is read when the upload is sent.
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_EQ(Field(uploads[0].body, "credits"), "4200") << "the one send carries the later change";
  EXPECT_FALSE(FederatedUserSystem::IsOffline());
}

// A report is stored under its transaction id with its own price and coins, so a resend does not
// depend on anything later purchases changed.
TEST_F(FederatedUserSystemTest, PurchaseReportsAreKeptByTransactionAndResentWithTheirOwnPrice) {
  Start();
  ASSERT_TRUE(SettleSetUp());
  service.SetRoute(Purchase(ReplyKind::Fail));
  FederatedUserSystem::PurchaseCoins(4.99, 10000, "tx-1");
  FederatedUserSystem::PurchaseCoins(1234.5, 900000, "tx-2");
  ASSERT_TRUE(SettleRequests());
  // The player counts as a payer from the purchase on, even though no report has been answered
  // yet.
  EXPECT_TRUE(FederatedUserSystem::GetUser().payer);
  ASSERT_EQ(RequestsTo(kPurchase).size(), 2u);
  const auto kept = engine::StoredSettings::GetString(FederatedUserSystem::UnsentPurchaseReportsKey);
  EXPECT_NE(kept.find("tx-1"), std::string::npos);
  EXPECT_NE(kept.find("tx-2"), std::string::npos);
  // The spend total grows only with answered reports; counting at purchase as well would add the
  // same price twice after a resend.
  EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat(FederatedUserSystem::CumulativeSpendKey, 0), 0.0f);

  service.SetRoute(Purchase(ReplyKind::Json));
  service.ClearLog();
  FederatedUserSystem::ResendPurchaseReports();
  ASSERT_TRUE(SettleRequests());
  const auto sent = RequestsTo(kPurchase);
  ASSERT_EQ(sent.size(), 2u);
  // The resend order is not fixed, so the expected price is chosen by the transaction id. Prices
  // are sent with two decimals and grouped thousands: 1234.5 becomes 1,234.50.
  for (const auto& request : sent) {
    const auto id = Field(request.body, "transactionID");
    EXPECT_EQ(Field(request.body, "price"), id == "tx-1" ? "4.99" : "1,234.50");
    EXPECT_EQ(Field(request.body, "kwid"), "0") << "a guest's report";
    EXPECT_FALSE(Field(request.body, "token"));
  }
  EXPECT_EQ(engine::StoredSettings::GetString(FederatedUserSystem::UnsentPurchaseReportsKey), "{}");
  // 4.99 + 1234.5 = 1239.49; the total is stored as a float, hence the tolerance.
  EXPECT_NEAR(engine::StoredSettings::GetFloat(FederatedUserSystem::CumulativeSpendKey, 0), 1239.49f, 0.01f);

  service.ClearLog();
  FederatedUserSystem::ResendPurchaseReports();
  ASSERT_TRUE(SettleRequests());
  EXPECT_TRUE(RequestsTo(kPurchase).empty()) << "answered reports are not sent again";
}

TEST_F(FederatedUserSystemTest, QueriesFollowTheServicesInProviderOrder) {
  EXPECT_EQ(FederatedUserSystem::GetSignedInProvidersString(), "");
  // With no services made yet this is still true, so it does not prove that any provider is
  // offered.
  EXPECT_TRUE(FederatedUserSystem::HasUnconnectedServices());
  secure->Set("stand_in_login_2", R"({"Token": "google-token", "GivenName": "Ann"})");
  // Staying offline keeps the seeded Google sign-in alive; a connected guest start would sign the
  // service out, as the first test shows.
  online = false;
  Start({Provider::Google, Provider::Facebook});
  ASSERT_TRUE(SettleSetUp());
  EXPECT_EQ(FederatedUserSystem::GetSignedInProvidersString(), "Google: True\nFacebook: False\n");
  EXPECT_TRUE(FederatedUserSystem::IsSignedInto(Provider::Google));
  EXPECT_FALSE(FederatedUserSystem::IsSignedInto(Provider::Apple));
  EXPECT_FALSE(FederatedUserSystem::ProviderIsSupported(Provider::Apple));
  // The lookup by type returns the first service of exactly that type, which is Google because it
  // is first in the list passed to Start.
  EXPECT_EQ(FederatedUserSystem::GetLoginService<StandInLoginService>(),
            FederatedUserSystem::GetLoginService(Provider::Google));
  EXPECT_FALSE(FederatedUserSystem::IsSociallySignedIn()) << "not signed in to the web service";
  EXPECT_EQ(FederatedUserSystem::FormatDisplayName("Ann", "Berg"), "Ann B.");
  EXPECT_EQ(FederatedUserSystem::FormatDisplayName("Ann", ""), std::nullopt);
  // The two bytes C3 96 encode one letter, so the initial must take the whole UTF-8 character;
  // cutting after one byte would leave broken text.
  EXPECT_EQ(FederatedUserSystem::FormatDisplayName("Ann", "\xC3\x96stberg"), "Ann \xC3\x96.");
}

TEST_F(FederatedUserSystemTest, ASocialSignInSendsTheServicesFieldsAndDropsASecondRequest) {
  Start({Provider::Google});
  ASSERT_TRUE(SettleSetUp());
  auto* google = static_cast<StandInLoginService*>(FederatedUserSystem::GetLoginService(Provider::Google));
  SocialLoginServiceUserData data;
  data.Token = "google-id-token";
  data.GivenName = "Ann";
  data.FamilyName = "Berg";
  google->nextSignIn = data;
  service.SetRoute(Sso(AccountReply(77, 5000, 20, "tok-2")));
  std::vector<SocialLoginService*> socialLogins;
  subscriptions.push_back(
      FederatedUserSystem::OnSocialLogin().Subscribe([&socialLogins](SocialLoginService* s) { socialLogins.push_back(s); }));

  FederatedUserSystem::SocialLogIn(Provider::Google);
  // Asked while the Google sign-in is still running, so it is dropped and not queued: one request
  // is sent, without a password.
  FederatedUserSystem::EmailSignIn("ann@example.com", "pw", false);
  ASSERT_TRUE(Settle([&socialLogins] { return !socialLogins.empty(); }));
  ASSERT_TRUE(SettleRequests());
  const auto sent = RequestsTo(kSso);
  ASSERT_EQ(sent.size(), 1u) << "one sign-in at a time";
  EXPECT_EQ(Field(sent[0].body, "googleToken"), "google-id-token");
  EXPECT_EQ(Field(sent[0].body, "firstName"), "Ann");
  EXPECT_FALSE(Field(sent[0].body, "password"));
  EXPECT_EQ(FederatedUserSystem::GetDisplayName(), "Ann B.");
  EXPECT_TRUE(FederatedUserSystem::IsSociallySignedIn());

  // A refused social sign-in signs the service out and says why.
  FederatedUserSystem::LogOut();
  service.SetRoute(Sso(R"({"success": false, "msg": "nope", "usernote": "Try later"})"));
  FederatedUserSystem::SocialLogIn(Provider::Google);
  // No sign-in has failed in this test so far, so the first entry marks the end of the refused
  // one.
  ASSERT_TRUE(Settle([this] { return !loginFails.empty(); }));
  Settle([] { return GenericDialogTitles().size() >= 2; });
  EXPECT_FALSE(google->IsLoggedIn());
  bool shown = false;
  // The sign-out dialog may be open as well, so all active dialogs are searched. The text must
  // hold the reply's usernote, Try later, and not its msg, nope.
  for (Dialog* dialog : DialogSystem::ActiveDialogs())
    if (const auto* generic = dynamic_cast<GenericDialog*>(dialog))
      shown |= generic->description == "Sign In failed:\nTry later";
  EXPECT_TRUE(shown);
}

}  // namespace
