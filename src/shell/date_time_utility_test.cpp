/*
 * Checks the age wording and the Unix conversion against a fixed clock. The fixture's local offset
 * is not zero, so mixing up local and UTC time changes the results instead of passing unnoticed.
 */
#include "shell/date_time_utility.h"

#include <cstdlib>
#include <ctime>
#include <optional>

#include <gtest/gtest.h>

#include "engine/clock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A fixed clock, in a time zone two hours east of UTC so local and UTC times differ.
class DateTimeUtilityTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Clock::SetLocalOffset(std::chrono::hours{2});
    engine::Clock::SetFixed(now_.ToSystemTime());
  }
  // Undoes the fixed time and the offset, which are shared by the whole process.
  void TearDown() override { engine::Clock::Reset(); }
  const DateTime now_ = *DateTime::FromParts(2026, 12, 28, 20, 0, 0, 0, DateTimeKind::Utc);
};

TEST_F(DateTimeUtilityTest, TimeSinceNamesTheLargestWholeUnit) {
  // The rows sit on either side of the unit limits: 59 seconds is still "Just Now" while one
  // minute is named, and 90 minutes drops its half hour.
  const std::pair<TimeSpan, const char*> rows[] = {
      {TimeSpan::FromHours(25), "1 Day Ago"},
      {TimeSpan::FromHours(48), "2 Days Ago"},
      {TimeSpan::FromMinutes(90), "1 Hour Ago"},
      {TimeSpan::FromHours(5), "5 Hours Ago"},
      {TimeSpan::FromMinutes(1), "1 Minute Ago"},
      {TimeSpan::FromMinutes(59), "59 Minutes Ago"},
      {TimeSpan::FromSeconds(59), "Just Now"},
      {TimeSpan::FromHours(-3), "Just Now"},
      {TimeSpan::FromDays(1500), "1500 Days Ago"},
  };
  for (const auto& [ago, text] : rows)
    EXPECT_EQ(DateTimeUtility::FormatTimeSince(now_ - ago), text) << text;
}

TEST_F(DateTimeUtilityTest, TimeSinceOfALocalTimeMeasuresTheSameMoment) {
  for (const int offset : {2, 14, -11}) {
    engine::Clock::SetLocalOffset(std::chrono::hours{offset});
    const DateTime local = (now_ - TimeSpan::FromHours(3)).ToLocalTime();
    // The moment is 17:00 UTC. An offset of 14 gives 55 % 24, or 7 o'clock the next day; adding 24
    // keeps the remainder from going negative.
    EXPECT_EQ(local.Hour(), (17 + offset + 24) % 24);
    EXPECT_EQ(DateTimeUtility::FormatTimeSince(local), "3 Hours Ago") << offset << " h";
  }
}

TEST_F(DateTimeUtilityTest, UnixSecondsAreWholeAndSaturateAtThirtyTwoBits) {
  EXPECT_EQ(DateTimeUtility::ToUNIX(DateTime::FromUnixSeconds(1'700'000'000)), 1'700'000'000);
  // One tick short of 13 seconds, so the fraction must be cut off, not rounded.
  EXPECT_EQ(DateTimeUtility::ToUNIX(DateTime::FromUnixSeconds(12) + TimeSpan::FromTicks(9'999'999)), 12);
  // The year 2100 lies beyond the 32-bit range and must give the maximum.
  EXPECT_EQ(DateTimeUtility::ToUNIX(*DateTime::FromParts(2100, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)),
            INT32_MAX);
  const DateTime local = DateTime::FromUnixSeconds(1'000'000).ToLocalTime();
  EXPECT_EQ(DateTimeUtility::ToUNIX(local), 1'000'000);
  // Unspecified times are read as local. Taken as UTC, this one would come out two hours too high,
  // at 1,007,200.
  EXPECT_EQ(DateTimeUtility::ToUNIX(local.SpecifyKind(DateTimeKind::Unspecified)), 1'000'000);
}

}  // namespace
