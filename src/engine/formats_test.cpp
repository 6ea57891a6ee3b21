/*
 * Checks the number, date-time and span texts of engine::Format and the tick arithmetic of
 * DateTime and TimeSpan against literal results. Text tests build a table of produced and expected
 * strings and hand it to ExpectRows, while the others assert on ticks, parts or optionals
 * directly. Date-time tests mostly build their input with At. Tests that depend on the device
 * offset use the LocalZone fixture, which sets that offset in the shared Clock before the test
 * body runs.
 */
#include "engine/formats.h"

#include "engine/clock.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

struct TextCase {
  std::string actual;
  std::string expected;
};

// Uses EXPECT rather than ASSERT, so a failing row doesn't hide the ones after it. The row number
// in the message counts from 0.
void ExpectRows(const std::vector<TextCase>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i].actual, rows[i].expected) << "row " << i;
}

// The int64 minimum has no positive counterpart in its own type, so this row passes only if the
// magnitude is taken in unsigned arithmetic. The uint64 maximum likewise rules out a detour
// through a signed type.
TEST(FormatNumbers, WholeNumbersGetGroupSeparators) {
  ExpectRows({
      {Format::Number(0), "0"},
      {Format::Number(999), "999"},
      {Format::Number(1000), "1,000"},
      {Format::Number(1'200'000), "1,200,000"},
      {Format::Number(-1'234'567), "-1,234,567"},
      {Format::Number(std::int64_t{1'000'000'000'000}), "1,000,000,000,000"},
      {Format::Number(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808"},
      {Format::Number(std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615"},
      // Exact, where a double would have lost the last digit.
      {Format::Number(std::int64_t{9'007'199'254'740'993}), "9,007,199,254,740,993"},
      {Format::Number(1234, 2), "1,234.00"},
      {Format::Currency(std::int64_t{-5}), "-$5.00"},
      {Format::Currency(1'000'000), "$1,000,000.00"},
      {Format::Fixed(0, 2), "0.00"},
  });
}

// 0.125 is exact in binary, so 0.13 shows a true half moving away from zero, where half-to-even
// would give 0.12. 999.995 carries through every digit into a new group, and -0.001 loses its sign
// because nothing but zeros is left after rounding.
TEST(FormatNumbers, DecimalsRoundHalvesAwayFromZeroAfterFifteenDigits) {
  ExpectRows({
      {Format::Number(1234.5), "1,234.50"},
      {Format::Number(1234.56, 0), "1,235"},
      {Format::Number(2.5, 0), "3"},
      {Format::Number(-2.5, 0), "-3"},
      {Format::Number(0.125, 2), "0.13"},
      // 1.005 is 1.00499999... in binary; the runtime's 15-digit step makes it a half.
      {Format::Number(1.005, 2), "1.01"},
      {Format::Number(999.995, 2), "1,000.00"},
      {Format::Number(-0.001, 2), "0.00"},
      {Format::Number(1e21, 0), "1,000,000,000,000,000,000,000"},
      {Format::Number(0.1 + 0.2, 3), "0.300"},
      {Format::Number(std::nan(""), 2), "NaN"},
      {Format::Number(-std::numeric_limits<double>::infinity(), 2), "-Infinity"},
  });
}

// The seven-digit step comes before the decimals: 1234567.89f becomes 1234568, so the two decimals
// asked for are zeros. The f suffix matters, since a double argument would pick the 15-digit
// overload.
TEST(FormatNumbers, FloatsKeepSevenSignificantDigits) {
  ExpectRows({
      {Format::Number(1234567.89f, 2), "1,234,568.00"},
      {Format::Currency(1234567.89f), "$1,234,568.00"},
      {Format::Number(0.1f, 2), "0.10"},
      {Format::General(0.1f), "0.1"},
      {Format::General(3.14159265f), "3.141593"},
  });
}

// A percentage is scaled before it is rounded: 0.125 becomes 12.5 and then 13%. The sign goes
// before the dollar sign, and percentages get group separators too.
TEST(FormatNumbers, FixedCurrencyAndPercentForms) {
  ExpectRows({
      {Format::Fixed(1234.567, 2), "1234.57"},
      {Format::Fixed(5.0, 0), "5"},
      {Format::Fixed(-0.5, 3), "-0.500"},
      {Format::Currency(1234.5), "$1,234.50"},
      {Format::Currency(-1.0), "-$1.00"},
      {Format::Currency(0.0), "$0.00"},
      {Format::Currency(12345.0 / 100), "$123.45"},
      {Format::Percent(0.5, 0), "50%"},
      {Format::Percent(0.0, 0), "0%"},
      {Format::Percent(0.125, 0), "13%"},
      {Format::Percent(0.145, 1), "14.5%"},
      {Format::Percent(12.3456, 2), "1,234.56%"},
      {Format::Percent(2.0f / 3.0f, 0), "67%"},
  });
}

// The plain form reaches down to 0.0001; the next power of ten below takes an exponent, written
// with a sign and at least two digits. At the upper end, an 18-digit value is cut to 15
// significant digits and gets E+17.
TEST(FormatNumbers, GeneralFormSwitchesToExponentOutsideItsPrecision) {
  ExpectRows({
      {Format::General(0.1 + 0.2), "0.3"},
      {Format::General(-1.5), "-1.5"},
      {Format::General(100.0), "100"},
      {Format::General(0.0001), "0.0001"},
      {Format::General(0.00001), "1E-05"},
      {Format::General(1e20), "1E+20"},
      {Format::General(123456789012345678.0), "1.23456789012346E+17"},
      {Format::General(1.0 / 3.0, 7), "0.3333333"},
      {Format::General(0.0), "0"},
  });
}

// Ties go to the even neighbour here, unlike in the text forms: 2.5 gives 2, while
// Format::Number(2.5, 0) gives "3".
TEST(FormatNumbers, RoundingHalvesGoToEven) {
  const double cases[][2] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {4.5, 4}, {5.5, 6}, {2.4, 2}};
  for (const auto& row : cases) {
    EXPECT_EQ(Format::RoundHalfEven(row[0]), row[1]) << row[0];
    EXPECT_EQ(Format::RoundHalfEvenToInt64(row[0]), static_cast<std::int64_t>(row[1])) << row[0];
  }
  // NaN and values beyond int64 need defined results of their own, because a plain C++ cast of
  // them is undefined behaviour.
  EXPECT_EQ(Format::RoundHalfEvenToInt64(std::nan("")), 0);
  EXPECT_EQ(Format::RoundHalfEvenToInt64(1e300), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(Format::RoundHalfEvenToInt64(-1e300), std::numeric_limits<std::int64_t>::min());
}

// Runs each test in a local zone two hours east of UTC, without summer time.
class LocalZone : public ::testing::Test {
protected:
  void SetUp() override { Clock::SetLocalOffset(std::chrono::hours{2}); }
};

// The parts must form a real date: the optional is dereferenced unchecked, so an invalid date is
// undefined behaviour rather than a test failure. f counts 100-ns ticks within the second, up to
// 9'999'999.
DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t f, DateTimeKind kind) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, f, kind);
}

TEST(DateTimes, TicksCountHundredNanosecondsFromYearOne) {
  EXPECT_EQ(At(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), 0);
  EXPECT_EQ(At(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), DateTime::UnixEpochTicks);
  EXPECT_EQ(At(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), 630'822'816'000'000'000);
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Utc).Ticks(), DateTime::MaxTicks);
  // Goes through the bare tick count, so the parts below are worked out from ticks and not
  // remembered from the input.
  const DateTime t = DateTime::FromTicks(At(2024, 2, 29, 13, 5, 9, 0, DateTimeKind::Utc).Ticks());
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 13);
  // Day 0 of the count is a Monday, hence the + 1 in DayOfWeek: 738'944 whole days give 738'945 %
  // 7 = 4.
  EXPECT_EQ(t.DayOfWeek(), 4);  // a Thursday
}

// Century years are leap years only when divisible by 400, which is why 2000 passes and 1900
// fails.
TEST(DateTimes, RejectsDatesThatDoNotExist) {
  EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2026, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(2026, 4, 31));
  EXPECT_FALSE(DateTime::FromParts(2026, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
}

TEST(DateTimes, UnixSecondsAndSystemTimeAgree) {
  const DateTime t = DateTime::FromUnixSeconds(1'800'000'000);
  EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(t.ToUnixSeconds(), 1'800'000'000);
  // Equality looks at ticks alone, so this doesn't check the kind.
  EXPECT_EQ(DateTime::FromSystemTime(t.ToSystemTime()), t);
  EXPECT_EQ(DateTime::FromUnixSeconds(-1).ToUnixSeconds(), -1);
}

TEST_F(LocalZone, LocalTimesShiftByTheDeviceOffset) {
  const DateTime local = At(1970, 1, 1, 2, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(local.ToUnixSeconds(), 0);
  EXPECT_EQ(local.UtcOffset(), TimeSpan::FromHours(2));
  EXPECT_EQ(DateTime::FromUnixSeconds(0).ToLocalTime(), local);
  // An unspecified time counts as local when made universal.
  EXPECT_EQ(local.SpecifyKind(DateTimeKind::Unspecified).ToUnixSeconds(), 0);
}

TEST_F(LocalZone, RoundTripTextKeepsTicksAndKind) {
  const DateTime utc = At(2026, 12, 28, 20, 8, 19, 1'234'567, DateTimeKind::Utc);
  const DateTime local = At(2026, 6, 1, 12, 0, 0, 5, DateTimeKind::Local);
  const DateTime plain = At(2026, 6, 1, 12, 0, 0, 0, DateTimeKind::Unspecified);
  EXPECT_EQ(Format::RoundTrip(utc), "2026-12-28T20:08:19.1234567Z");
  EXPECT_EQ(Format::RoundTrip(local), "2026-06-01T12:00:00.0000005+02:00");
  EXPECT_EQ(Format::RoundTrip(plain), "2026-06-01T12:00:00.0000000");
  // Ticks and kind are compared separately because == on DateTime ignores the kind.
  for (const DateTime& t : {utc, local, plain}) {
    const auto back = Format::ParseRoundTrip(Format::RoundTrip(t));
    // Must be an ASSERT: it ends the test before an empty optional is dereferenced.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), t.Ticks());
    EXPECT_EQ(back->Kind(), t.Kind());
  }
}

TEST_F(LocalZone, ParsingAnotherOffsetGivesTheLocalTimeOfThatMoment) {
  const auto t = Format::ParseRoundTrip("2026-06-01T12:00:00+05:00");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->Kind(), DateTimeKind::Local);
  // 12:00 at +05:00 is 07:00 UTC, which is 09:00 in the fixture's zone.
  EXPECT_EQ(t->Hour(), 9);
  const auto short_form = Format::ParseRoundTrip(" 2026-06-01T12:30Z ");
  ASSERT_TRUE(short_form);
  EXPECT_EQ(*short_form, At(2026, 6, 1, 12, 30, 0, 0, DateTimeKind::Utc));
}

// Beyond impossible dates and hours, this covers a two-digit year, trailing text, a decimal point
// without digits and an offset of 15 hours.
TEST(DateTimes, RoundTripParseRejectsMalformedText) {
  for (const char* text : {"", "garbage", "2026-13-01T00:00:00Z", "2026-02-30", "26-01-01",
                           "2026-12-28T25:00:00Z", "2026-12-28T20:08:19.1234567Zjunk",
                           "2026-12-28T20:08:19.", "2026-12-28T20:08+15:00"}) {
    EXPECT_FALSE(Format::ParseRoundTrip(text)) << text;
  }
}

TEST(DateTimes, CustomAndStandardPatterns) {
  // The fraction is 0.12 s, so FFF drops its trailing zero and yields "12". At midnight no
  // fraction digit remains, and the point before FFF disappears with it.
  const DateTime t = At(2024, 3, 15, 13, 5, 9, 1'200'000, DateTimeKind::Utc);
  ExpectRows({
      {Format::DateTimeText(t, "MM-dd-yyyy"), "03-15-2024"},
      {Format::DateTimeText(t, "HH:mm:ss"), "13:05:09"},
      {Format::DateTimeText(t, "d"), "3/15/2024"},
      {Format::DateTimeText(t, "D"), "Friday, March 15, 2024"},
      {Format::DateTimeText(t, "h:mm tt"), "1:05 PM"},
      {Format::DateTimeText(t, "ddd MMM yy"), "Fri Mar 24"},
      {Format::DateTimeText(t, "ss.FFF"), "09.12"},
      {Format::DateTimeText(t.Date(), "ss.FFF"), "00"},
      {Format::DateTimeText(t, "'T'HH\\h"), "T13h"},
  });
}

// The default text shows a fraction only when there is one, and then with all seven digits. Custom
// patterns drop the sign, so the negated span still reads "06d".
TEST(TimeSpans, DefaultAndCustomTexts) {
  const TimeSpan span = TimeSpan::FromParts(6, 5, 7, 0);
  ExpectRows({
      {Format::TimeSpanText(TimeSpan::FromParts(0, 0, 19, 58)), "00:19:58"},
      {Format::TimeSpanText(TimeSpan::FromParts(1, 2, 3, 4)), "1.02:03:04"},
      {Format::TimeSpanText(TimeSpan::FromSeconds(-5)), "-00:00:05"},
      {Format::TimeSpanText(TimeSpan::FromSecondsDouble(1.5)), "00:00:01.5000000"},
      {Format::TimeSpanText(span, "%d"), "6"},
      {Format::TimeSpanText(span, "%h"), "5"},
      {Format::TimeSpanText(span, "%m"), "7"},
      {Format::TimeSpanText(span, "hh\\:mm\\:ss"), "05:07:00"},
      {Format::TimeSpanText(-span, "dd'd'"), "06d"},
  });
}

TEST(TimeSpans, ParseReadsClockAndDayForms) {
  struct Row {
    const char* text;
    std::optional<TimeSpan> expected;
  };
  // A lone number means days, and two fields mean hours and minutes. The minus applies to the
  // whole span even when the hours are zero, and ".5" is half a second, or 5'000'000 ticks, not
  // five ticks.
  const Row rows[] = {
      {"00:19:58", TimeSpan::FromParts(0, 0, 19, 58)},
      {"1.02:03:04", TimeSpan::FromParts(1, 2, 3, 4)},
      {"12:30", TimeSpan::FromParts(0, 12, 30, 0)},
      {"5", TimeSpan::FromDays(5)},
      {"-0:0:5", TimeSpan::FromSeconds(-5)},
      {"1:2:3.5", TimeSpan::FromParts(0, 1, 2, 3) + TimeSpan::FromTicks(5'000'000)},
      {"24:00:00", std::nullopt},
      {"12:60", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"1:2:3:4", std::nullopt},
  };
  for (const Row& row : rows) EXPECT_EQ(Format::ParseTimeSpan(row.text), row.expected) << row.text;
}

TEST(TimeSpans, ComponentsTruncateTowardZero) {
  // The span is -26:03:04, so Hours is -26 % 24 = -2. Rounding down instead would give -2 days and
  // positive hours.
  const TimeSpan span = -TimeSpan::FromParts(1, 2, 3, 4);
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -2);
  EXPECT_EQ(span.Minutes(), -3);
  EXPECT_EQ(TimeSpan::FromSecondsDouble(-1.5).ticks, -15'000'000);
}

}  // namespace
}  // namespace engine
