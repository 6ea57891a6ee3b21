/*
 * Tests the stored install record, the purchase totals, the tutorial clock and the settings
 * record. The fixture swaps in in-memory settings and a fixed clock, and Launch imitates a new
 * process by dropping the VelkrinUser object while the stored values stay. Time moves only when a
 * test advances it, so day counts and rounding can be checked exactly. The settings tests at the
 * end use no fixture and, but for the one that loads the shipped asset, build their records in
 * place.
 */
#include "services/telemetry/velkrin_user.h"

#include <regex>

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "services/telemetry/velkrin_settings.h"

namespace {

using namespace std::chrono_literals;
using Tolvane::VelkrinSettings;
using Tolvane::VelkrinUser;

class VelkrinUserTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::StoredSettings::UseInMemory();
    // A whole number of days after the clock's epoch, so tests start from a day boundary.
    engine::Clock::SetFixed(engine::Clock::TimePoint{} + 20000 * 24h);
    engine::Time::Reset();
    VelkrinUser::ResetForTests();
  }
  void TearDown() override {
    VelkrinUser::ResetForTests();
    engine::Clock::Reset();
  }
  // A new process: the next use creates the record again.
  static VelkrinUser& Launch() {
    VelkrinUser::ResetForTests();
    return VelkrinUser::Instance();
  }
};

TEST_F(VelkrinUserTest, EachLaunchCountsASessionAndTheInstallDayStays) {
  EXPECT_EQ(VelkrinUser::Instance().GetSession(), 1);
  EXPECT_EQ(VelkrinUser::Instance().GetDaysSinceInstall(), 0);
  const std::string identifier = engine::StoredSettings::GetString(VelkrinUser::UserIdentifierKey);
  // The fixed 4 and the [89ab] class check the version and variant bits that NewIdentifier forces.
  EXPECT_TRUE(std::regex_match(identifier, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << identifier;

  // Instance above counted session 1, so this launch is session 2 and the next one is 3. The 2
  // days and 5 hours between them are cut to 2 days.
  Launch();
  engine::Clock::Advance(2 * 24h + 5h);
  VelkrinUser& third = Launch();
  EXPECT_EQ(third.GetSession(), 3);
  EXPECT_EQ(third.GetDaysSinceInstall(), 2);
  EXPECT_EQ(engine::StoredSettings::GetString(VelkrinUser::UserIdentifierKey), identifier);
}

// The install time is the local wall-clock reading, and days count whole days of it: a minute past
// local midnight is still day 0, and a move across the zones shifts the count.
TEST_F(VelkrinUserTest, TheInstallTimeIsLocalAndItsDaysAreWholeDays) {
  const auto localDay = engine::Clock::TimePoint{} + 20000 * 24h;
  for (const auto offset : {14h, -11h}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    engine::StoredSettings::DeleteAll();
    engine::Clock::SetLocalOffset(offset);
    // Subtracting the offset makes the local clock read 23:59 in both rounds, so the expected
    // ticks are the same for either zone.
    engine::Clock::SetFixed(localDay + 23h + 59min - offset);
    Launch();
    EXPECT_EQ(engine::StoredSettings::GetString(VelkrinUser::InstallDateTicksKey),
              std::to_string(engine::DateTime::FromSystemTime(localDay + 23h + 59min).Ticks()));
    // The local clock now reads 00:01 on the next date, but only two minutes have passed. A count
    // of calendar dates would give 1 here.
    engine::Clock::Advance(2min);
    EXPECT_EQ(Launch().GetDaysSinceInstall(), 0);
    engine::Clock::Advance(24h);
    EXPECT_EQ(Launch().GetDaysSinceInstall(), 1);
  }
  // Installed at +14:00; 47 hours later at -11:00 the local clock reads only 22 hours on.
  engine::StoredSettings::DeleteAll();
  engine::Clock::SetLocalOffset(14h);
  // The local reading at install is 14 hours into the day. After the move it is 47 - 11 = 36 hours
  // from the same midnight, a difference of 22 hours and so no whole day.
  engine::Clock::SetFixed(localDay);
  Launch();
  engine::Clock::SetLocalOffset(-11h);
  engine::Clock::Advance(47h);
  EXPECT_EQ(Launch().GetDaysSinceInstall(), 0);
}

TEST_F(VelkrinUserTest, ThePlayerLevelIsOneUntilALevelUpIsStored) {
  EXPECT_EQ(VelkrinUser::Instance().GetPlayerLevel(), 1);
  VelkrinUser::Instance().LevelUpPlayer(7);
  // Reading through a new launch shows that the level comes from stored settings and not from the
  // object that set it.
  EXPECT_EQ(Launch().GetPlayerLevel(), 7);
}

TEST_F(VelkrinUserTest, PurchasesAddUpInSinglePrecision) {
  Tolvane::PurchaseAnalytics purchases;
  EXPECT_EQ(purchases.GetPurchaseCount(), 0);
  purchases.AddPurchase(4.99f);
  purchases.AddPurchase(19.99f);
  EXPECT_EQ(engine::StoredSettings::GetInt(Tolvane::PurchaseAnalytics::CountKey), 2);
  // Exact equality holds because the expected sum is made of the same single-precision steps: the
  // total starts at zero, so only the second addition rounds.
  EXPECT_EQ(engine::StoredSettings::GetFloat(Tolvane::PurchaseAnalytics::TotalKey), 4.99f + 19.99f);
}

TEST_F(VelkrinUserTest, TheTutorialClockRoundsHalvesToEven) {
  // The two readings tell the rounding rules apart: 2.5 gives 2 where rounding halves up would
  // give 3, and 3.5 gives 4 where cutting off would give 3.
  engine::Time::Advance(2.5f);
  EXPECT_EQ(Tolvane::TutorialAnalytics::Now(), 2);
  engine::Time::Advance(1.0f);
  EXPECT_EQ(Tolvane::TutorialAnalytics::Now(), 4);
}

TEST(VelkrinSettingsTest, TheLevelOfAServiceIsItsSlotsLevelOrZero) {
  VelkrinSettings settings;
  // Number 3 is "Firebase" in the default list. "AppsFlyer" appears only among the attribution
  // options, so it has level 0 until GodMode answers 2 for any name.
  settings.SecondaryAnalyticsService = 3;
  settings.SecondaryAnalyticsLevel = 1;
  EXPECT_EQ(settings.getLogLevelForAnalytics("Firebase"), 1);
  EXPECT_EQ(settings.getLogLevelForAnalytics("Facebook"), 0);
  EXPECT_EQ(settings.getLogLevelForAnalytics("AppsFlyer"), 0);
  settings.GodMode = true;
  EXPECT_EQ(settings.getLogLevelForAnalytics("Firebase"), 2);
  EXPECT_EQ(settings.getLogLevelForAnalytics("AppsFlyer"), 2);
}

TEST(VelkrinSettingsTest, TheShippedRecordNamesThreeServicesAndTheAttribution) {
  // Drops a record that another test may have set, so that the asset itself is read. The reset at
  // the end invalidates shipped and leaves later tests to load anew.
  VelkrinSettings::ResetForTests();
  const VelkrinSettings& shipped = VelkrinSettings::Instance();
  EXPECT_EQ(shipped.AnalyticsOption(shipped.PrimaryAnalyticsService), "Firebase");
  EXPECT_EQ(shipped.AnalyticsOption(shipped.SecondaryAnalyticsService), "Facebook");
  EXPECT_EQ(shipped.AnalyticsOption(shipped.ExtraAnalyticsService), "Engine");
  EXPECT_EQ(shipped.AttributionOption(shipped.AttributionService), "AppsFlyer");
  EXPECT_EQ(shipped.getLogLevelForAnalytics("Engine"), 2);
  EXPECT_FALSE(shipped.GodMode);
  VelkrinSettings::ResetForTests();
}

TEST(VelkrinSettingsTest, ABadRecordIsRefusedAndAnIndexOutsideItsListEmptiesTheSlot) {
  engine::LogCapture log;
  std::string error;
  // The array is refused for not being an object, the next text because a string cannot be read as
  // a number.
  EXPECT_FALSE(VelkrinSettings::Parse("[1, 2]", error));
  EXPECT_FALSE(VelkrinSettings::Parse("{\"PrimaryAnalyticsService\": \"three\"}", error));
  EXPECT_FALSE(error.empty());
  // Number 9 lies outside the seven default options, so that slot falls back to 0 while the record
  // is still accepted and the valid 2 is kept.
  const auto settings = VelkrinSettings::Parse("{\"PrimaryAnalyticsService\": 9, \"ExtraAnalyticsService\": 2}", error);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->PrimaryAnalyticsService, 0);
  EXPECT_EQ(settings->ExtraAnalyticsService, 2);
  EXPECT_EQ(settings->PrimaryAnalyticsLevel, 3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PrimaryAnalyticsService names option 9"));
}

}  // namespace
