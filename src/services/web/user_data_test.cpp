/*
 * Covers the record from both sides: what its setters store and upload, and how it is written to
 * and read back from JSON. The tests work on the record held by FederatedUserSystem, count the
 * uploads the fixture's uploader has collected, and read the stored text back. Upload counts add
 * up within a test, so each expected size includes the earlier ones.
 */
#include "services/web/user_data.h"

#include "engine/formats.h"
#include "services/web/api_endpoints.h"
#include "services/web/player_record_test_fixture.h"

namespace {

using engine::StoredSettings;

class UserDataTest : public PlayerRecordTest {
protected:
  // Parses the stored text with Build, so a setter that skipped Persist shows up as an old or
  // default value.
  static UserData Stored() { return UserData::Build(StoredSettings::GetString(Persistence::UserStateKey)); }
};

TEST_F(UserDataTest, EveryChangeOfCoinsIsUploadedAndNoChangeIsNot) {
  UserData& record = FederatedUserSystem::GetUser();

  record.SetCredits(5000);
  EXPECT_TRUE(uploader->uploads.empty()) << "the starting balance again is no change";

  // A fall of 1000 must upload just as the rise by 1 further down does; SetCredits compares for
  // difference, not for direction.
  record.SetCredits(4000);
  ASSERT_EQ(uploader->uploads.size(), 1u) << "spending reaches the service too";
  EXPECT_EQ(uploader->uploads[0].credits, 4000);
  EXPECT_EQ(Stored().credits, 4000);

  record.SetCredits(4001);
  ASSERT_EQ(uploader->uploads.size(), 2u);
  EXPECT_EQ(uploader->uploads[1].credits, 4001);
}

TEST_F(UserDataTest, EverySetterPersistsAndOnlyProgressSettersUpload) {
  UserData& record = FederatedUserSystem::GetUser();
  record.SetXP(77);
  record.SetLevel(3);
  record.SetVIP(2);
  // One upload for each of the three setters above; the four calls that follow must leave the
  // count at 3.
  EXPECT_EQ(uploader->uploads.size(), 3u);

  record.SetPayer(true);
  record.IncrementHandsPlayed();
  record.IncrementHandsWon(40);
  record.IncrementTopAwards(2);
  EXPECT_EQ(uploader->uploads.size(), 3u);

  // The four calls without an upload are checked here too, since they still have to reach local
  // storage.
  const UserData stored = Stored();
  EXPECT_EQ(stored.xp, 77);
  EXPECT_EQ(stored.level, 3);
  EXPECT_EQ(stored.vip, 2);
  EXPECT_TRUE(stored.payer);
  EXPECT_EQ(stored.handsPlayed, 1);
  EXPECT_EQ(stored.handsWon, 1);
  EXPECT_EQ(stored.biggestWin, 40);
  EXPECT_EQ(stored.royalFlush, 2);
}

TEST_F(UserDataTest, WinsAndTopAwardsIgnoreNothingWonAndKeepTheBiggestWin) {
  UserData& record = FederatedUserSystem::GetUser();
  // Of the four hands only 500 and 20 count, giving handsWon 2, and the later 20 must not lower
  // biggestWin from 500.
  record.IncrementHandsWon(500);
  record.IncrementHandsWon(0);
  record.IncrementHandsWon(-5);
  record.IncrementHandsWon(20);
  record.IncrementTopAwards(0);
  record.IncrementTopAwards(-1);
  EXPECT_EQ(record.handsWon, 2);
  EXPECT_EQ(record.biggestWin, 500);
  EXPECT_EQ(record.royalFlush, 0);
}

TEST_F(UserDataTest, OnlyAGuestsBalanceIsMirroredToTheDevice) {
  FederatedUserSystem::GetUser().SetCredits(1234);
  EXPECT_EQ(StoredSettings::GetString(Persistence::DeviceCreditsKey), "1234");

  UserData& record = FederatedUserSystem::GetUser();
  // Set directly, which turns the guest into an account without storing anything. The 99 then goes
  // to the record alone and the device keeps 1234.
  record.kwid = 9;
  record.SetCredits(99);
  EXPECT_EQ(StoredSettings::GetString(Persistence::DeviceCreditsKey), "1234");
}

TEST_F(UserDataTest, RecordJsonKeepsItsKeyOrderAndReadsAnySubset) {
  UserData record;
  // Above the 32-bit range, so a narrowing anywhere in the writing would change the text.
  record.credits = 9000000000;
  record.kwid = 7;
  record.formattedName = "Ann";
  EXPECT_EQ(record.SerializeToJson(),
            R"({"requestFailed":false,"credits":9000000000,"handsPlayed":0,"handsWon":0,"biggestWin":0,)"
            R"("royalFlush":0,"payer":false,"level":0,"xp":0,"kwid":7,"formattedName":"Ann","avatarURL":"",)"
            R"("vip":0})");

  // Keys that are absent keep their defaults and an unknown key is passed over; neither makes the
  // record fail.
  const UserData partial = UserData::Build(R"({"credits":12,"level":4,"unknown":true})");
  EXPECT_FALSE(partial.requestFailed);
  EXPECT_EQ(partial.credits, 12);
  EXPECT_EQ(partial.level, 4);
  EXPECT_EQ(partial.xp, 0);
}

TEST_F(UserDataTest, UnreadableRecordsGiveAFailedEmptyRecord) {
  for (const char* text : {"", "FAIL", "{not json", "[1,2]", R"({"level":"high"})", R"({"level":3000000000})",
                           R"({"credits":1e300})", R"({"credits":99999999999999999999})",
                           R"({"credits":18446744073709551615})", R"({"credits":null})"}) {
    SCOPED_TRACE(text);
    // The first two texts return before parsing and the next two yield no object. The rest are
    // objects with one field of the wrong type or out of range; a null counts as such, since the
    // key is there.
    const UserData record = UserData::Build(text);
    EXPECT_TRUE(record.requestFailed);
    // The failed record is a separate fresh one, so nothing read before the bad field leaks into
    // it.
    EXPECT_EQ(record.level, 0);
    EXPECT_EQ(record.credits, 0);
  }
}

TEST_F(UserDataTest, NamesAndAvatarsOfGuestsAndAccounts) {
  APIEndpoints::SetBaseServerUrl("https://service.example");
  UserData record;
  record.formattedName = "Ann";
  record.avatarURL = "/avatars/7.png";
  // The name is already filled in, but kwid is still 0.
  EXPECT_EQ(record.FormattedName(), "Guest");
  record.kwid = 7;
  EXPECT_EQ(record.FormattedName(), "Ann");
  EXPECT_EQ(record.AvatarURL(), "https://service.example/avatars/7.png");
  // Only a path on the service's own origin makes an address.
  for (const char* elsewhere : {"//evil.example/a.png", "https://evil.example/a.png", "avatars/7.png", "/", ""}) {
    // Each fails a different part of the check: a second slash, no leading slash, or, for "/" and
    // the empty text, too short a length.
    record.avatarURL = elsewhere;
    EXPECT_EQ(record.AvatarURL(), "") << elsewhere;
  }
  // The base address outlasts the test, so it is put back for those that follow.
  APIEndpoints::SetBaseServerUrl("");
}

TEST_F(UserDataTest, AServiceReplyBecomesARecord) {
  UserDetailsResponse reply;
  reply.success = true;
  reply.kwid = 31;
  reply.credits = 700;
  reply.level = 12;
  reply.xp = 40000;
  reply.vip = 3;
  reply.formattedName = "Bo";
  const UserData record = UserData::FromUserDetailsResponse(reply);
  EXPECT_FALSE(record.requestFailed);
  EXPECT_EQ(record.kwid, 31);
  EXPECT_EQ(record.credits, 700);
  EXPECT_EQ(record.level, 12);
  EXPECT_EQ(record.xp, 40000);
  EXPECT_EQ(record.vip, 3);
  EXPECT_EQ(record.formattedName, "Bo");
}

TEST_F(UserDataTest, SessionsAreCountedAndTheInstallTimeIsKeptOnce) {
  constexpr std::int64_t kInstalledUnixSeconds = 1'772'366'400;
  // The fixed clock makes the stored tick count exact, so it can be compared as text.
  engine::Clock::SetFixed(std::chrono::system_clock::time_point{std::chrono::seconds(kInstalledUnixSeconds)});
  const std::string installedTicks = std::to_string(engine::DateTime::FromUnixSeconds(kInstalledUnixSeconds).Ticks());

  // Nothing is stored yet, so both answers are the fallbacks, 1 and 0.
  EXPECT_EQ(UserData::GetSessionCount(), 1);
  EXPECT_EQ(UserData::GetDaysSinceInstall(), 0);
  UserData& record = FederatedUserSystem::GetUser();
  record.StartSession();
  EXPECT_EQ(UserData::GetSessionCount(), 1);
  EXPECT_EQ(StoredSettings::GetString(Persistence::PlayerCreationTimeKey), installedTicks);

  // One second short of three full days, which must count as 2 and not be rounded up.
  engine::Clock::Advance(std::chrono::seconds(3 * 86400 - 1));
  record.StartSession();
  EXPECT_EQ(UserData::GetSessionCount(), 2);
  EXPECT_EQ(UserData::GetDaysSinceInstall(), 2);
  // Called directly after the clock has moved, it finds the key present and keeps the first time.
  UserData::StoreFirstSession();
  EXPECT_EQ(StoredSettings::GetString(Persistence::PlayerCreationTimeKey), installedTicks);
}

}  // namespace
