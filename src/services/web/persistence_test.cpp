/*
 * Checks the player record, its recovery from damage, the sign-in secrets and the small device
 * values against in-memory stores. Many tests write raw text under a settings key, drop what is
 * held in memory, and read again, which imitates a new start of the app. ResetForTests also swaps
 * in an empty secure store, so a test that needs its secrets after such a restart has to install
 * its own store again.
 */
#include "services/web/persistence.h"

#include <filesystem>
#include <regex>

#include <unistd.h>

#include "services/web/player_record_test_fixture.h"

namespace {

using engine::StoredSettings;

class PersistenceTest : public PlayerRecordTest {};

// The starting balance of 5000 comes from the fixture's configuration, not from a built-in
// default.
TEST_F(PersistenceTest, AFreshInstallGetsAGuestRecordAndOneIdForBothKeys) {
  const UserData& record = Persistence::UserDetails();
  EXPECT_EQ(record.credits, 5000);
  EXPECT_EQ(record.level, 1);
  EXPECT_EQ(record.xp, 0);
  EXPECT_EQ(record.kwid, 0);
  EXPECT_FALSE(StoredSettings::HasKey(Persistence::UserStateKey));  // written by the first setter

  const std::string id = UserData::GetUserId();
  // The third group must start with 4 and the fourth with 8, 9, a or b, the bits that NewGuid
  // forces.
  EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_EQ(UserData::GetSupportId(), id);
  EXPECT_EQ(StoredSettings::GetInt(Persistence::SessionKey, -1), 0);

  // Clearing drops the record but not the ids, so the new guest keeps the same user id.
  Persistence::ClearUserDetails();
  EXPECT_EQ(Persistence::UserDetails().credits, 5000);
  EXPECT_EQ(UserData::GetUserId(), id);
}

// Nothing has called UserDetails yet, so no ids have been made and the getters fall back to fixed
// texts.
TEST_F(PersistenceTest, MissingIdsHaveTheirPlaceholders) {
  EXPECT_EQ(UserData::GetUserId(), "INVALID_USER_ID");
  EXPECT_EQ(UserData::GetSupportId(), "INVALID_USER_SUPPORT_ID");
}

TEST_F(PersistenceTest, RecordSurvivesClosingAndReopeningTheStore) {
  // The process id in the name keeps test processes running at the same time from sharing a file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("player_record_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  StoredSettings::OpenAt(file);
  UserData& record = Persistence::UserDetails();
  // No explicit store call follows: the setters themselves must write the record for the values to
  // survive the close.
  record.SetCredits(4321);
  record.SetLevel(9);
  StoredSettings::Close();

  // Without this the held record would answer from memory and the file would not be tested.
  Persistence::ResetForTests();
  StoredSettings::OpenAt(file);
  EXPECT_EQ(Persistence::UserDetails().credits, 4321);
  EXPECT_EQ(Persistence::UserDetails().level, 9);
  StoredSettings::Close();
  std::filesystem::remove(file);
  StoredSettings::UseInMemory();
}

TEST_F(PersistenceTest, ADamagedRecordIsKeptAsideAndItsBalanceComesFromTheDeviceCopy) {
  struct Case {
    const char* stored;
    std::int64_t credits;
    int level;
  };
  // Each row damages one thing. Credits as text, null, a fraction, a negative or a number beyond
  // 64 signed bits are unreadable and give way to the device's 1002. In the row with level
  // 4000000000, too big for 32 signed bits, only the level is lost and the credits stay 900.
  const Case cases[] = {
      {"{broken", 1002, 0},
      {R"({"credits":"1000","level":7})", 1002, 7},
      {R"({"credits":null,"level":7})", 1002, 7},
      {R"({"credits":99999999999999999999,"level":7})", 1002, 7},
      {R"({"credits":1e300,"level":7})", 1002, 7},
      {R"({"credits":18446744073709551615,"level":7})", 1002, 7},
      {R"({"credits":900,"level":4000000000})", 900, 0},
      {R"({"credits":-5000,"level":7})", 1002, 7},
      {R"({"credits":-1,"level":7})", 1002, 7},
      {R"({"credits":1002.0,"level":7})", 1002, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Persistence::ResetForTests();
    // Written straight to the settings, past the setters, so the damaged text is exactly what the
    // first read finds.
    StoredSettings::SetString(Persistence::UserStateKey, c.stored);
    StoredSettings::SetInt64(Persistence::DeviceCreditsKey, 1002);
    engine::LogCapture log;
    const UserData& record = Persistence::UserDetails();
    EXPECT_FALSE(record.requestFailed);
    EXPECT_EQ(record.credits, c.credits);
    EXPECT_EQ(record.level, c.level);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
    EXPECT_EQ(StoredSettings::GetString(Persistence::UnreadableUserStateKey), c.stored);
    // The recovered record is what the next start reads.
    Persistence::ResetForTests();
    EXPECT_EQ(Persistence::UserDetails().credits, c.credits);
  }
}

// The guest's coins sit in the device copy too; a signed-in player's damaged record must not get them.
TEST_F(PersistenceTest, ADamagedRecordGetsItsOwnPlayersLastGoodBalance) {
  struct Case {
    const char* name;
    const char* damaged;
    bool loggedIn;
    std::int64_t credits;
    std::int32_t kwid;
  };
  // The stored copy reads "42:25000" in every row. Account 43 cannot use it and starts at 5000.
  // With nothing readable, the login token alone decides between account 42's 25000 and the
  // guest's 700.
  const Case cases[] = {
      {"signed in, balance unreadable", R"({"credits":"x","kwid":42,"level":3})", true, 25000, 42},
      {"signed in, nothing readable", "{broken", true, 25000, 42},
      {"another account's record", R"({"credits":"x","kwid":43})", true, 5000, 43},
      {"guest", R"({"credits":"x","kwid":0})", false, 700, 0},
      {"guest, nothing readable", "{broken", false, 700, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store per row, so the copies and the set-aside text of one row cannot reach the next.
    StoredSettings::UseInMemory();
    Persistence::ResetForTests();
    const auto store = std::make_shared<InMemorySecureStorage>();
    Persistence::SetSecureStorage(store);
    // A guest plays, then signs in; the account's balance changes once more.
    Persistence::UserDetails().SetCredits(700);
    UserData account = Persistence::UserDetails();
    account.kwid = 42;
    account.credits = 20000;
    Persistence::SetUserDetails(account);
    Persistence::UserDetails().SetCredits(25000);
    if (!c.loggedIn) {
      UserData guest;
      // The device copy already exists, so this gives 700 and not the signed-in balance of 25000.
      guest.credits = Persistence::AnonDeviceCredits();
      Persistence::SetUserDetails(guest);
    }
    Persistence::SetLoginToken(c.loggedIn ? std::optional<std::string>("token") : std::nullopt);

    StoredSettings::SetString(Persistence::UserStateKey, c.damaged);
    Persistence::ResetForTests();
    // The reset put in an empty secure store; the one with the token has to be back before the
    // record is first read, or the player would pass for a guest.
    Persistence::SetSecureStorage(store);
    const UserData& record = Persistence::UserDetails();
    EXPECT_EQ(record.credits, c.credits);
    EXPECT_EQ(record.kwid, c.kwid);
  }
}

TEST_F(PersistenceTest, ADamagedRecordWithoutADeviceCopyStartsAtTheStartingBalanceNotZero) {
  StoredSettings::SetString(Persistence::UserStateKey, R"({"credits":"lots"})");
  engine::LogCapture log;
  EXPECT_EQ(Persistence::UserDetails().credits, 5000);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no other copy"));

  // A copy below 0 is no balance either, the guest's or an account's.
  for (const bool signedIn : {false, true}) {
    SCOPED_TRACE(signedIn ? "signed in" : "guest");
    Persistence::ResetForTests();
    // In the signed-in round the readable kwid 42 is enough to choose the account copy; no token
    // is stored. "42:-5000" is then refused when parsed, and -5000 in the device copy is refused
    // in the guest round.
    StoredSettings::SetString(Persistence::UserStateKey, signedIn ? R"({"credits":-5000,"kwid":42})" : R"({"credits":-5000})");
    StoredSettings::SetInt64(Persistence::DeviceCreditsKey, -5000);
    StoredSettings::SetString(Persistence::SignedInCreditsKey, "42:-5000");
    engine::LogCapture negative;
    EXPECT_EQ(Persistence::UserDetails().credits, 5000);
    EXPECT_TRUE(negative.Contains(engine::LogLevel::Error, "no other copy"));
  }
}

// The flag describes a request, not the player, so a stored true must neither spoil the record nor
// come back with it.
TEST_F(PersistenceTest, ARecordStoredWithTheFailedFlagIsStillTheRecord) {
  StoredSettings::SetString(Persistence::UserStateKey, R"({"requestFailed":true,"credits":321})");
  EXPECT_EQ(Persistence::UserDetails().credits, 321);
  EXPECT_FALSE(Persistence::UserDetails().requestFailed);
}

TEST_F(PersistenceTest, TokenIsFlushedOnWriteAndDeletedOnlyByNone) {
  Persistence::SetLoginToken(std::string("abc"));
  EXPECT_TRUE(Persistence::IsLoggedIn());
  EXPECT_EQ(secure->flushCount, 1);

  // An empty token is still an entry in the secure store, yet it counts as signed out; only
  // nullopt removes the entry.
  Persistence::SetLoginToken(std::string());
  EXPECT_FALSE(Persistence::IsLoggedIn());
  EXPECT_EQ(secure->Get(Persistence::LoginTokenKey), std::string());

  Persistence::SetLoginToken(std::nullopt);
  EXPECT_FALSE(secure->Get(Persistence::LoginTokenKey).has_value());
  EXPECT_EQ(Persistence::LoginToken(), "");
}

TEST_F(PersistenceTest, OnlyValidCredentialsAreStoredAndNeverTheirPassword) {
  LoginCredentials good;
  good.username = "ann@example.com";
  good.password = "pw";
  Persistence::SetLoginCredentials(good);
  EXPECT_EQ(Persistence::GetLoginCredentials().password, "") << "not even held once stored";
  const auto stored = secure->Get(Persistence::LoginCredentialsKey);
  ASSERT_TRUE(stored.has_value());
  // Searches for the quoted value, so the letters pw inside another word would not fail the test.
  EXPECT_EQ(stored->find("\"pw\""), std::string::npos) << "no password is stored";

  Persistence::ResetForTests();  // a new launch reads the e-mail back from the secure store
  Persistence::SetSecureStorage(secure);
  EXPECT_EQ(Persistence::GetLoginCredentials().username, "ann@example.com");
  EXPECT_EQ(Persistence::GetLoginCredentials().password, "");

  // A user name without a password is not valid, so setting it removes the good entry stored
  // before.
  LoginCredentials noPassword;
  noPassword.username = "ann@example.com";
  Persistence::SetLoginCredentials(noPassword);
  EXPECT_FALSE(secure->Get(Persistence::LoginCredentialsKey).has_value());
  EXPECT_TRUE(Persistence::GetLoginCredentials().username.empty());

  // Nothing is held after the deletion above, so the getter has to parse this text and falls back
  // to empty credentials.
  secure->Set(Persistence::LoginCredentialsKey, "{garbage");
  EXPECT_TRUE(Persistence::GetLoginCredentials().username.empty());
}

// No device copy exists yet, so the first read has to make one: the starting currency, not the
// account's 90000.
TEST_F(PersistenceTest, DeviceCreditsFirstReadWhileSignedInAreNotTheAccountsCoins) {
  UserData record = Persistence::UserDetails();
  record.kwid = 77;
  record.credits = 90000;
  Persistence::SetUserDetails(record);
  EXPECT_EQ(Persistence::AnonDeviceCredits(), AppConstants::AppStartingCurrency());
}

TEST_F(PersistenceTest, DeviceCreditsCopyTheBalanceOnceOnFirstRead) {
  Persistence::UserDetails().credits = 777;
  EXPECT_EQ(Persistence::AnonDeviceCredits(), 777);
  // A plain field assignment goes past the setter, so the device copy made by the first read stays
  // at 777.
  Persistence::UserDetails().credits = 1;
  EXPECT_EQ(Persistence::AnonDeviceCredits(), 777);
  Persistence::SetAnonDeviceCredits(-20);
  EXPECT_EQ(StoredSettings::GetString(Persistence::DeviceCreditsKey), "-20");
}

// The second read finds no key in memory and must take it from the settings instead of making
// another.
TEST_F(PersistenceTest, InstallationKeyIsMadeOnceAndKept) {
  const std::string key = Persistence::VKey();
  EXPECT_EQ(key.size(), 36u);
  Persistence::ResetForTests();
  EXPECT_EQ(Persistence::VKey(), key);
  EXPECT_EQ(StoredSettings::GetString(Persistence::VKeyKey), key);
}

TEST_F(PersistenceTest, NotificationPermissionIsStoredAsOneOrZero) {
  EXPECT_FALSE(Persistence::NotificationPermissionGranted());
  Persistence::SetNotificationPermissionGranted(true);
  EXPECT_EQ(StoredSettings::GetInt(Persistence::NotificationPermissionKey), 1);
  Persistence::ResetForTests();
  EXPECT_TRUE(Persistence::NotificationPermissionGranted());
}

// Neither half is enough: a guest without a token and account 12 without a token are both signed
// out, and only the token added to account 12 signs in.
TEST_F(PersistenceTest, SignedInNeedsAStoredAccountRecordAndAToken) {
  EXPECT_FALSE(FederatedUserSystem::IsSignedIn());
  UserData record = Persistence::UserDetails();
  record.kwid = 12;
  record.Persist();
  EXPECT_FALSE(FederatedUserSystem::IsSignedIn());
  Persistence::SetLoginToken(std::string("t"));
  EXPECT_TRUE(FederatedUserSystem::IsSignedIn());
  EXPECT_EQ(FederatedUserSystem::GetOfflineCreditTrackerId(), "signed_in_offline_coin_tracker_12");
}

}  // namespace
