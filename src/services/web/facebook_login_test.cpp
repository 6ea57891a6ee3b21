/*
 * Drives FacebookLogin against the desktop kit, whose next sign-in outcome, graph answers and
 * profile answer the tests set beforehand. Some tests go through FederatedUserSystem with a fake
 * game server and scripted web replies; others construct a FacebookLogin locally and run its
 * routines themselves. Sign-ins, requests and routines advance while a test steps frames, so
 * effects are checked after Step, Settle or RunToEnd. The kit, the clock, the time scale and the
 * root path are shared by the whole process, so the fixture puts them back after each test.
 */
#include "services/web/facebook_login.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "engine/paths.h"
#include "engine/time.h"
#include "game_server_fake.h"
#include "platform/scripted_sign_in.h"
#include "services/web/file_cache.h"
#include "services/web/sign_in_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::DesktopFacebookKit;
using Outcome = DesktopFacebookKit::Outcome;

// Whole seconds since the epoch on the engine's clock, the one TearDown resets, so that an expiry
// built from it and the service's idea of now do not come from different clocks.
std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::UtcNow().time_since_epoch()).count();
}

// The token is pasted into the JSON unescaped, so it must hold no quote or backslash. The fixed
// 5000 credits are the base for the reward sum checked later.
std::string AccountReply(int kwid, const std::string& token) {
  return R"({"success": true, "kwid": )" + std::to_string(kwid) +
         R"(, "credits": 5000, "handsPlayed": 20, "level": 9, "xp": 40, "formattedName": "Ann B.", "token": ")" + token +
         R"(", "loginStamp": 12})";
}

// The three parts are independent, which lets a test build a cancelled answer, an answer with an
// error, or one with neither and an empty or malformed body.
platform::FacebookGraphResult Graph(bool cancelled, const std::string& error, const std::string& raw) {
  platform::FacebookGraphResult result;
  result.Cancelled = cancelled;
  result.Error = error;
  result.RawResult = raw;
  return result;
}

// The real Facebook service over the desktop kit, a file cache of its own, and (for the tests
// that go through the coordinator) the game server that links the account.
class FacebookLoginTest : public SignInTest {
protected:
  // The process id in the directory name keeps test processes running side by side out of each
  // other's file cache. The directory is emptied first because an earlier process with the same id
  // may have left files there.
  void SetUp() override {
    SignInTest::SetUp();
    root = fs::temp_directory_path() / ("facebook_login_test_" + std::to_string(::getpid()));
    fs::remove_all(root);
    engine::Paths::SetRootForTests(root);
    platform::SocialNetworkSdk::ResetForTests();
    FacebookLogin::Register();
  }
  // The file cache has to be idle before anything is undone, since its pending work uses the root
  // that is deleted last. The time scale is put back because a test may end while the kit's screen
  // still holds the game at a standstill.
  void TearDown() override {
    FileCache::WaitUntilIdle();
    unsetenv("TRESMONTE_GAME_SERVER_URL");
    SignInTest::TearDown();
    platform::SocialNetworkSdk::ResetForTests();
    engine::Time::SetTimeScale(1.0f);
    engine::Clock::Reset();
    engine::Paths::ResetForTests();
    fs::remove_all(root);
  }

  // The cast is to a reference, so it throws std::bad_cast if the current kit is not the desktop
  // one.
  static DesktopFacebookKit& Kit() { return dynamic_cast<DesktopFacebookKit&>(platform::FacebookKit::Current()); }
  // The coordinator's own service, which is a different object from the FacebookLogin that other
  // tests construct locally.
  static FacebookLogin* Service() { return FederatedUserSystem::GetLoginService<FacebookLogin>(); }

  // A coordinator offering Facebook, past its guest start-up, linked to a game server.
  void StartOnline() {
    // The server must exist before its address can go into the environment, and both must be in
    // place before Start, after which the guest session is awaited.
    gameServer = std::make_unique<fakes::FakeGameServer>(nlohmann::json{{"serverKey", ""}});
    setenv("TRESMONTE_GAME_SERVER_URL", gameServer->BaseUrl().c_str(), 1);
    // Subscribed before Start so that no sign-in goes uncounted.
    subscriptions.push_back(FederatedUserSystem::OnSocialLogin().Subscribe([this](SocialLoginService*) { ++signIns; }));
    Start({Provider::Facebook});
    ASSERT_TRUE(SettleSetUp());
    ASSERT_TRUE(Settle([] { return NakamaService::HasValidSession(); }));
  }
  // Runs a routine of the service to its end, or gives up after five seconds of frames.
  static bool RunToEnd(engine::Routine routine) {
    // The handle is what tells a finished routine from a hanging one: 300 steps without an end
    // return false, and an earlier end stops the stepping at once.
    const engine::RoutineHandle handle = engine::Engine::Instance().StartRoutine(std::move(routine));
    for (int i = 0; i < 300 && handle.Running(); ++i) Step();
    return !handle.Running();
  }

  // Until `count` sign-ins have ended, each with its game-server link: a test that ends sooner
  // leaves the link out.
  bool SettleSignIns(int count) {
    // The count is a total since the test began, not since the last call, so a test waiting for
    // its second sign-in passes 2. The comparison is for equality: a total already beyond the
    // count never settles.
    return Settle([this, count] { return signIns == count; });
  }

  // A plain substring search over the messages collected so far. It serves both to prove that a
  // message was written and that a token was not.
  bool LogsMention(const std::string& text) const {
    for (const auto& entry : logs)
      if (entry.message.find(text) != std::string::npos) return true;
    return false;
  }

  fs::path root;
  std::unique_ptr<fakes::FakeGameServer> gameServer;
  // Raised by the OnSocialLogin subscription made in StartOnline; it stays 0 in tests that do not
  // call that.
  int signIns = 0;
};

TEST_F(FacebookLoginTest, ASignInSendsTheProfileLinksTheGameServerAndPaysTheFirstRewardOnce) {
  StartOnline();
  // The route is set and the log cleared after the guest start-up, so the requests counted below
  // belong to the Facebook sign-in alone.
  service.SetRoute(Sso(AccountReply(77, "tok-2")));
  service.ClearLog();
  FederatedUserSystem::SocialLogIn(Provider::Facebook);
  ASSERT_TRUE(Settle([] { return Shown<FirstLoginDialog>() == 1; }));
  ASSERT_TRUE(SettleRequests());

  const auto sent = RequestsTo("/kw_api/single_signin/");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Field(sent[0].body, "facebookId"), "1000001");
  EXPECT_EQ(Field(sent[0].body, "facebookToken"), DesktopFacebookKit::AccessTokenText);
  EXPECT_FALSE(Field(sent[0].body, "facebookNonce")) << "a nonce goes only with an authentication token";
  EXPECT_EQ(Field(sent[0].body, "email"), "ann.baker@example.com");
  EXPECT_EQ(Field(sent[0].body, "firstName"), "Ann");
  EXPECT_EQ(Field(sent[0].body, "lastName"), "Baker");
  EXPECT_EQ(Kit().logInPermissions, (std::vector<std::vector<std::string>>{{"public_profile", "email"}}));
  // The reply's 5000 credits plus the 500 of the first sign-in prize.
  EXPECT_EQ(FederatedUserSystem::GetUser().credits, 5500);
  EXPECT_EQ(DialogSystem::Find<FirstLoginDialog>()->Prize(), "500 Coins");
  EXPECT_TRUE(FederatedUserSystem::IsSignedInto(Provider::Facebook));
  EXPECT_EQ(engine::StoredSettings::GetString("user_display_name"), "Ann B.");
  // The e-mail is kept with the account's secrets, not in the settings.
  EXPECT_EQ(secure->Get(FacebookLogin::EmailKey), "ann.baker@example.com");
  EXPECT_FALSE(engine::StoredSettings::HasKey(FacebookLogin::EmailKey));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the game runs again once the kit's screen is gone";
  // The link is one request among others the game server receives, so the whole list is searched
  // instead of relying on its position.
  bool linked = false;
  for (const auto& request : gameServer->Requests()) linked |= request.path == "/v2/account/link/facebook";
  EXPECT_TRUE(linked);

  // The stored record survives in the secure store only, with its tokens.
  const auto stored = secure->Get("facebook");
  ASSERT_TRUE(stored);
  EXPECT_NE(stored->find(DesktopFacebookKit::AccessTokenText), std::string::npos);
  EXPECT_FALSE(engine::StoredSettings::HasKey("facebook"));

  // The friends who play: counted, listed, their pictures fetched through the kit.
  ASSERT_TRUE(Settle([] { return Service()->FriendImages.size() == 2; }));
  // The map's size also counts friends remembered as having no picture, which is why the entry
  // itself is tested for null before its width is read.
  EXPECT_EQ(Service()->GetGameFriendCount(), 2);
  ASSERT_EQ(Service()->GetPlayingFriends().size(), 2u);
  EXPECT_EQ(Service()->GetPlayingFriends()[0]["first_name"], "Cal");
  ASSERT_TRUE(Service()->FriendImages["1000002"]);
  EXPECT_EQ(Service()->FriendImages["1000002"]->width, 128);

  // Tokens travel to the kit and the web service, never into a path or a log.
  for (const std::string& path : Kit().graphPaths) EXPECT_EQ(path.find("token"), std::string::npos) << path;
  EXPECT_FALSE(LogsMention(DesktopFacebookKit::AccessTokenText));

  // Closed here so that the count of 0 after the second sign-in cannot be confused with this first
  // dialog.
  DialogSystem::Find<FirstLoginDialog>()->Close();
  FederatedUserSystem::LogOut();
  ASSERT_TRUE(Settle([] { return !FederatedUserSystem::IsSignedInto(Provider::Facebook); }));
  EXPECT_FALSE(secure->Get("facebook"));
  EXPECT_FALSE(Kit().IsLoggedIn()) << "sign-out reaches the kit";
  EXPECT_EQ(secure->Get(FacebookLogin::EmailKey), "ann.baker@example.com");
  // Lets the requests still open after the sign-out finish before the next sign-in starts.
  SettleRequests();

  FederatedUserSystem::SocialLogIn(Provider::Facebook);
  ASSERT_TRUE(SettleSignIns(2));
  ASSERT_TRUE(FederatedUserSystem::IsSignedInto(Provider::Facebook));
  ASSERT_TRUE(SettleRequests());
  // A dialog that should not appear gives nothing to wait for, so twenty more frames give it the
  // chance to show up wrongly.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(Shown<FirstLoginDialog>(), 0) << "the first sign-in reward is paid once per device";
  EXPECT_EQ(engine::StoredSettings::GetInt(FederatedUserSystem::FirstSignInRewardedKey, 0), 1);
}

TEST_F(FacebookLoginTest, ALimitedSignInSendsTheAuthenticationTokenAndItsNonceAndEndsWithThatToken) {
  StartOnline();
  service.SetRoute(Sso(AccountReply(77, "tok-2")));
  service.ClearLog();
  Kit().nextOutcome = Outcome::Limited;
  FederatedUserSystem::SocialLogIn(Provider::Facebook);
  ASSERT_TRUE(SettleSignIns(1));
  ASSERT_TRUE(FederatedUserSystem::IsSignedInto(Provider::Facebook));
  ASSERT_TRUE(SettleRequests());

  const auto sent = RequestsTo("/kw_api/single_signin/");
  ASSERT_EQ(sent.size(), 1u);
  // The nonce and expiry belong to the token the kit issued, so the expected values are read back
  // from the kit instead of being written as constants.
  const auto token = Kit().CurrentAuthenticationToken();
  ASSERT_TRUE(token);
  EXPECT_EQ(Field(sent[0].body, "facebookToken"), DesktopFacebookKit::AuthenticationTokenText);
  EXPECT_EQ(Field(sent[0].body, "facebookNonce"), token->Nonce);
  EXPECT_EQ(Field(sent[0].body, "facebookId"), "1000001") << "from the kit's profile";
  EXPECT_EQ(Field(sent[0].body, "firstName"), "Ann");

  const auto data = Service()->UserData();
  EXPECT_EQ(Service()->TrackingType(), platform::FacebookLoginTracking::Limited);
  // The expiry is optional; asserting it first keeps the dereference below valid.
  ASSERT_TRUE(data->AuthExpiry);
  EXPECT_EQ(*data->AuthExpiry, token->ExpirationTime) << "no longer than the kit's token, not a year";
  EXPECT_TRUE(Kit().graphPaths.empty()) << "a limited sign-in reads no graph";
}

TEST_F(FacebookLoginTest, ACancelledOrFailedSignInSendsNothingAndLeavesTheNextOneFree) {
  StartOnline();
  service.SetRoute(Sso(AccountReply(77, "tok-2")));
  service.ClearLog();
  for (const Outcome outcome : {Outcome::Cancel, Outcome::Error}) {
    Kit().nextOutcome = outcome;
    FederatedUserSystem::SocialLogIn(Provider::Facebook);
    // A cancelled or failed sign-in does not raise signIns, as the total of 1 after the later
    // success shows, so there is nothing to settle on and a fixed number of frames is stepped.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(Service()->IsLoggedIn());
    EXPECT_FALSE(secure->Get("facebook"));
  }
  EXPECT_TRUE(RequestsTo("/kw_api/single_signin/").empty());
  EXPECT_TRUE(LogsMention("FB Login: The desktop sign-in could not reach the network"));

  // No outcome is set here: the one chosen in the loop covered a single sign-in, and the kit is
  // back to succeeding.
  FederatedUserSystem::SocialLogIn(Provider::Facebook);
  ASSERT_TRUE(SettleSignIns(1));
  EXPECT_TRUE(FederatedUserSystem::IsSignedInto(Provider::Facebook));
}

TEST_F(FacebookLoginTest, ARefusedTokenSignsTheServiceOutAndSaysWhy) {
  StartOnline();
  // The player is shown the usernote text; the msg value does not appear in the expected dialog.
  service.SetRoute(Sso(R"({"success": false, "msg": "token", "usernote": "Your Facebook session has expired."})"));
  Kit().nextOutcome = Outcome::Expired;
  FederatedUserSystem::SocialLogIn(Provider::Facebook);
  ASSERT_TRUE(Settle([] { return !GenericDialogTitles().empty(); }));
  EXPECT_FALSE(Service()->IsLoggedIn());
  EXPECT_FALSE(secure->Get("facebook"));
  bool shown = false;
  // Dialogs of other types may be open as well; the cast gives null for them and they are passed
  // over.
  for (Dialog* dialog : DialogSystem::ActiveDialogs())
    if (const auto* generic = dynamic_cast<GenericDialog*>(dialog))
      shown |= generic->description == "Sign In failed:\nYour Facebook session has expired.";
  EXPECT_TRUE(shown);
  EXPECT_FALSE(FederatedUserSystem::IsSignedIn());
}

// However the profile request ends, the sign-in ends with what it had.
struct ProfileEnding {
  const char* name;
  platform::FacebookGraphResult graph;
  // Left empty when the ending has no log message to check.
  std::string logged;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the struct's bytes.
void PrintTo(const ProfileEnding& ending, std::ostream* out) { *out << ending.name; }

class ProfileFetchTest : public FacebookLoginTest, public testing::WithParamInterface<ProfileEnding> {};

TEST_P(ProfileFetchTest, EndsTheSignInWithTheDataSoFar) {
  Kit().graphAnswer = [](const std::string& path) -> std::optional<platform::FacebookGraphResult> {
    // rfind with position 0 is a starts-with test. For any other path the empty optional leaves
    // the answer to the kit, so just the profile request is disturbed.
    if (path.rfind("me?", 0) == 0) return GetParam().graph;
    return std::nullopt;
  };
  FacebookLogin facebook;
  ASSERT_TRUE(RunToEnd(facebook.Initialise()));
  ASSERT_TRUE(RunToEnd(facebook.LogIn(SocialLoginService::LogInType::NewLogin))) << "the sign-in hangs";
  const auto data = facebook.UserData();
  ASSERT_TRUE(data);
  // The id and token come with the sign-in itself, so they survive a lost profile, while the name
  // would have come from the graph and stays empty.
  EXPECT_EQ(data->UserID, "1000001");
  EXPECT_EQ(data->Token, DesktopFacebookKit::AccessTokenText);
  EXPECT_EQ(data->GivenName, "");
  if (!GetParam().logged.empty()) {
    EXPECT_TRUE(LogsMention(GetParam().logged));
  }

  // Nothing stays locked: the next sign-in reads the profile.
  Kit().graphAnswer = nullptr;
  // The same service object is used again on purpose: a fetch still marked as pending from the
  // first round would show up here as a hang.
  ASSERT_TRUE(RunToEnd(facebook.LogIn(SocialLoginService::LogInType::NewLogin)));
  EXPECT_EQ(facebook.UserData()->GivenName, "Ann");
}

// The last two cases differ in where they go wrong: "{not json" is refused by the parser, while
// "[1, 2]" parses but has no named fields to read. The case names become part of the test names,
// so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Endings, ProfileFetchTest,
    testing::Values(ProfileEnding{"Cancelled", Graph(true, "", ""), ""},
                    ProfileEnding{"Failed", Graph(false, "graph down", ""), ""},
                    ProfileEnding{"Unreadable", Graph(false, "", "{not json"), "Error deserializing JSON"},
                    ProfileEnding{"NotAnObject", Graph(false, "", "[1, 2]"), ""}),
    [](const testing::TestParamInfo<ProfileEnding>& info) { return info.param.name; });

// A limited sign-in takes its profile from the kit, not from the graph, so its failure follows
// another path than the cases above and needs its own check that the routine ends.
TEST_F(FacebookLoginTest, AFailedProfileOfALimitedSignInEndsItToo) {
  Kit().nextOutcome = Outcome::Limited;
  Kit().profileAnswer = platform::FacebookProfileResult{"profile unavailable", std::nullopt};
  FacebookLogin facebook;
  ASSERT_TRUE(RunToEnd(facebook.Initialise()));
  ASSERT_TRUE(RunToEnd(facebook.LogIn(SocialLoginService::LogInType::NewLogin)));
  ASSERT_TRUE(facebook.UserData());
  EXPECT_EQ(facebook.UserData()->Auth, DesktopFacebookKit::AuthenticationTokenText);
  EXPECT_TRUE(LogsMention("CurrentProfile: profile unavailable"));
}

// What a start finds: the stored record against the kit's session.
struct StoredSignIn {
  const char* name;
  std::string token;        // the stored access token; blank: a limited sign-in
  // In seconds; -1 is a record that ran out one second ago.
  std::int64_t authExpiry;  // relative to now
  std::optional<Outcome> kitSession;  // the kit's session from an earlier sign-in, none: signed out
  // Matters for limited sessions; the other rows leave it at 0.
  std::int64_t kitTokenSeconds;       // how long the kit's authentication token lasts from now
  // The expected result: whether the service is still signed in and the record still stored after
  // Initialise.
  bool kept;
};
void PrintTo(const StoredSignIn& record, std::ostream* out) { *out << record.name; }

class StartUpTest : public FacebookLoginTest, public testing::WithParamInterface<StoredSignIn> {};

TEST_P(StartUpTest, KeepsOrDropsTheStoredSignIn) {
  const StoredSignIn& c = GetParam();
  // The kit's session has to exist before Initialise compares the record with it, and the token's
  // lifetime is set before the login that issues the token. Without a kitSession the kit stays
  // signed out.
  if (c.kitSession) {
    Kit().authenticationTokenSeconds = c.kitTokenSeconds;
    Kit().nextOutcome = *c.kitSession;
    Kit().LogInWithReadPermissions({}, {});
    Step();
  }
  FacebookUserData stored;
  stored.Token = c.token;
  stored.Auth = DesktopFacebookKit::AuthenticationTokenText;
  stored.AuthExpiry = static_cast<int>(Now() + c.authExpiry);
  stored.UserID = "1000001";
  // Written in the service's own format under its UserDataKey, just as an earlier run would have
  // left it.
  secure->Set("facebook", stored.SerializeToJson());

  FacebookLogin facebook;
  ASSERT_TRUE(RunToEnd(facebook.Initialise()));
  EXPECT_EQ(facebook.IsLoggedIn(), c.kept);
  EXPECT_EQ(secure->Get("facebook").has_value(), c.kept);
  // A stored " old " must have been replaced by the kit's current token. The row with the token "
  // " is not empty() either, but it is not kept, so it does not get here.
  if (c.kept && !c.token.empty()) {
    EXPECT_EQ(facebook.Token(), DesktopFacebookKit::AccessTokenText) << "the kit's token";
  }
}

// A limited record needs both expiries ahead: 600 and 3600 seconds are kept, but 3600 on the
// record with the kit's token ended 10 seconds ago is dropped. A token of spaces counts as blank,
// so that row is judged as limited and falls for want of a kit token.
INSTANTIATE_TEST_SUITE_P(
    Records, StartUpTest,
    testing::Values(StoredSignIn{"TokenWithTheKitSignedIn", " old ", 100, Outcome::Success, 0, true},
                    StoredSignIn{"TokenWithTheKitSignedOut", "old", 100, std::nullopt, 0, false},
                    StoredSignIn{"LimitedWithinBothExpiries", "", 600, Outcome::Limited, 3600, true},
                    StoredSignIn{"LimitedPastBothExpiries", "", -1, Outcome::Limited, -1, false},
                    StoredSignIn{"LimitedPastTheKitsToken", "", 3600, Outcome::Limited, -10, false},
                    StoredSignIn{"LimitedWithoutTheKitsToken", "  ", 3600, std::nullopt, 0, false}),
    [](const testing::TestParamInfo<StoredSignIn>& info) { return info.param.name; });

TEST_F(FacebookLoginTest, AKitSessionWithoutARecordBecomesOneWithTheStoredEmail) {
  // The kit is signed in directly, past the service, so that Initialise meets a session with no
  // stored record.
  Kit().LogInWithReadPermissions({}, {});
  Step();
  // Left in the settings by an earlier run: it moves to the secure store.
  engine::StoredSettings::SetString(FacebookLogin::EmailKey, "ann@example.com");
  FacebookLogin facebook;
  ASSERT_TRUE(RunToEnd(facebook.Initialise()));
  ASSERT_TRUE(facebook.UserData());
  EXPECT_EQ(facebook.UserData()->Email, "ann@example.com");
  EXPECT_EQ(secure->Get(FacebookLogin::EmailKey), "ann@example.com");
  EXPECT_FALSE(engine::StoredSettings::HasKey(FacebookLogin::EmailKey));
  EXPECT_EQ(facebook.Token(), DesktopFacebookKit::AccessTokenText);
  EXPECT_TRUE(secure->Get("facebook"));

  // A second service finds the kit set up already and re-validates without waiting for it.
  FacebookLogin again;
  ASSERT_TRUE(RunToEnd(again.Initialise()));
  EXPECT_TRUE(RunToEnd(again.LogIn(SocialLoginService::LogInType::ReValidate)));
  // The count covers the whole test so far, so it also shows that neither Initialise read the
  // graph.
  EXPECT_EQ(Kit().graphPaths.size(), 1u) << "re-validation reads the friends";

  // One made from a limited session is bound to the kit's token like any limited sign-in.
  Kit().nextOutcome = Outcome::Limited;
  Kit().LogInWithReadPermissions({}, {});
  Step();
  // Without this the new service would find the record left by the earlier ones and would not
  // build one from the kit's session.
  secure->Delete("facebook");
  FacebookLogin limited;
  ASSERT_TRUE(RunToEnd(limited.Initialise()));
  ASSERT_TRUE(limited.UserData());
  EXPECT_EQ(limited.Token(), DesktopFacebookKit::AuthenticationTokenText);
  EXPECT_EQ(limited.UserData()->AuthExpiry, Kit().CurrentAuthenticationToken()->ExpirationTime);
}

TEST_F(FacebookLoginTest, AFriendsRefusalIsRememberedAndNoFriendsAreAskedFor) {
  // Leaving out user_friends is what the service takes as the player's refusal.
  Kit().account.GrantedPermissions = {"public_profile", "email"};
  FacebookLogin facebook;
  ASSERT_TRUE(RunToEnd(facebook.Initialise()));
  ASSERT_TRUE(RunToEnd(facebook.LogIn(SocialLoginService::LogInType::NewLogin)));
  EXPECT_EQ(engine::StoredSettings::GetInt(FacebookLogin::PermissionDeniedUserFriendsKey, 0), 1);
  EXPECT_EQ(Kit().graphPaths.size(), 1u) << "the profile only";

  // Granted later, the remembered refusal still keeps the list unasked.
  Kit().account.GrantedPermissions = {"public_profile", "email", "user_friends"};
  // Signing in at the kit alone gives it the new permission while the service's refusal flag stays
  // in the settings; GetGameFriends must stop at that flag.
  Kit().LogInWithReadPermissions({}, {});
  Step();
  facebook.GetGameFriends();
  EXPECT_EQ(Kit().graphPaths.size(), 1u);
  EXPECT_EQ(facebook.GetGameFriendCount(), 0);
}

TEST_F(FacebookLoginTest, FriendPicturesAreFetchedOnceAndAFailedFetchIsTriedAgain) {
  Kit().LogInWithReadPermissions({}, {});
  Step();
  FacebookLogin facebook;
  // The number of picture requests still to fail. The first one uses it up, and from then on the
  // empty optional lets the kit deliver the real picture.
  int failures = 1;
  Kit().graphAnswer = [&failures](const std::string& path) -> std::optional<platform::FacebookGraphResult> {
    if (path.find("/picture") == std::string::npos || failures == 0) return std::nullopt;
    --failures;
    return Graph(false, "picture gone", "");
  };
  // The result has two levels: an empty optional means the callback never came within 200 frames,
  // while a null texture inside it means the answer was "no picture". The answer is held by a
  // shared pointer because the callback may still arrive after this function has returned.
  const auto ask = [&facebook](const std::string& id) {
    auto answer = std::make_shared<std::optional<std::shared_ptr<engine::Texture>>>();
    facebook.GetFriendImage(id, [answer](std::shared_ptr<engine::Texture> texture) { *answer = texture; });
    for (int i = 0; i < 200 && !answer->has_value(); ++i) {
      // The cache's background work is waited for first, so that the following frame can deliver
      // its result.
      FileCache::WaitUntilIdle();
      Step();
    }
    return *answer;
  };

  EXPECT_FALSE(ask("1000002")) << "a failed request delivers nothing";
  EXPECT_FALSE(facebook.FriendImages.count("1000002"));
  EXPECT_TRUE(LogsMention("picture gone: for friend 1000002"));
  const auto picture = ask("1000002");
  ASSERT_TRUE(picture && *picture);
  EXPECT_EQ((*picture)->width, 128);
  // Taken after the successful fetch; an unchanged count later proves that an answer came without
  // a new request.
  const std::size_t asked = Kit().graphPaths.size();
  EXPECT_EQ(ask("1000002"), picture) << "the same picture, from memory";
  EXPECT_EQ(Kit().graphPaths.size(), asked);

  // The id "0" and a request without an access token answer none, remembered as none.
  const auto none = ask("0");
  // Answered, but with none: the outer optional is set and the texture is null, unlike the failed
  // request above, which left the outer one empty.
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none);
  EXPECT_TRUE(facebook.FriendImages.count("0"));
  EXPECT_EQ(Kit().graphPaths.size(), asked);

  // An id is one path segment, whatever it holds.
  ask("1000003/../me?x=");
  // Each slash becomes %2F, the question mark %3F and the equals sign %3D, while the dots stay.
  // Unescaped, this id would add path segments and a query of its own.
  EXPECT_EQ(Kit().graphPaths.back(), "/1000003%2F..%2Fme%3Fx%3D/picture?width=128&height=128");
}

// The file cache waits for its fetch's one answer, a failure included.
TEST_F(FacebookLoginTest, TheFriendPictureFetchAnswersOnceWhateverTheOutcome) {
  Kit().LogInWithReadPermissions({}, {});
  Step();
  FacebookLogin facebook;
  struct Case {
    const char* name;
    // Empty lets the kit answer with its own picture.
    std::optional<platform::FacebookGraphResult> answer;
    bool picture;
  };
  const Case cases[] = {
      {"a picture", std::nullopt, true},
      {"an error", Graph(false, "picture gone", ""), false},
      {"no picture", Graph(false, "", ""), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fetch is called directly, below the memory GetFriendImage keeps, so the same friend can
    // be asked for in all three cases.
    Kit().graphAnswer = [&c](const std::string&) { return c.answer; };
    int calls = 0;
    bool picture = false;
    bool failed = false;
    facebook.LoadFriendImgFromID("1000002", [&](std::shared_ptr<engine::Texture> texture, bool requestFailed) {
      ++calls;
      picture = texture != nullptr;
      failed = requestFailed;
    });
    // The frames run on after the first answer so that a second call would be counted. The
    // callback refers to this round's locals, so its answer has to arrive before the round ends.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(picture, c.picture);
    // An empty reply without an error counts as a failure too, so the flag is the exact opposite
    // of having a picture.
    EXPECT_EQ(failed, !c.picture);
  }
}

TEST_F(FacebookLoginTest, TheSignInScriptCommandChoosesTheKitsNextOutcome) {
  DesktopFacebookKit::Install(nullptr);
  std::string error;
  EXPECT_TRUE(platform::ScriptedSignIn::SetNext("facebook", "limited", error));
  EXPECT_EQ(Kit().nextOutcome, Outcome::Limited);
  // An unknown word is refused, and the error lists the words that are accepted.
  EXPECT_FALSE(platform::ScriptedSignIn::SetNext("facebook", "maybe", error));
  EXPECT_NE(error.find("success, limited, cancel, error or expired"), std::string::npos);
  // A picture of the account's own, on the test web service.
  unsetenv("TRESMONTE_WEB_URL");
  // The picture's address is built on the web service's base address, so without that variable the
  // command is refused and the account keeps its silhouette.
  EXPECT_FALSE(platform::ScriptedSignIn::SetNext("facebook", "photo", error));
  EXPECT_TRUE(Kit().account.PictureIsSilhouette);
  setenv("TRESMONTE_WEB_URL", "https://127.0.0.1:9", 1);
  EXPECT_TRUE(platform::ScriptedSignIn::SetNext("facebook", "photo", error));
  // Removed before the checks, so the variable does not reach later tests; the picture's address
  // has already been stored in the account.
  unsetenv("TRESMONTE_WEB_URL");
  EXPECT_FALSE(Kit().account.PictureIsSilhouette);
  EXPECT_EQ(Kit().account.PictureUrl, "https://127.0.0.1:9/graph/1000001/picture.png");
  platform::ScriptedSignIn::ResetForTests();
}

TEST_F(FacebookLoginTest, TheKitKeepsItsSessionAcrossStartsInItsOwnStore) {
  auto store = std::make_shared<platform::InMemorySecureStore>();
  {
    // This kit is destroyed at the end of the block, so the store is all that the next one shares
    // with it. No frame is stepped, so keeping the session cannot depend on the login's answer
    // being delivered.
    DesktopFacebookKit kit(store);
    kit.LogInWithReadPermissions({}, {});
  }
  DesktopFacebookKit later(store);
  ASSERT_TRUE(later.CurrentAccessToken());
  EXPECT_EQ(later.CurrentAccessToken()->UserId, "1000001");
  later.LogOut();
  // A third kit on the same store shows that signing out removed the stored session and did not
  // merely change the second kit's memory.
  EXPECT_FALSE(DesktopFacebookKit(store).IsLoggedIn());
  // This test steps no frames, so whatever the kits posted to the main thread is cleared here
  // instead of running during a later test.
  engine::MainThreadDispatcher::Instance().Reset();
}

}  // namespace
