/*
 * Checks that saved times survive a round trip and that unreadable text falls back to the present.
 * The second test fixes the engine clock so that the fallback can be compared exactly.
 */
#include "shell/date_time_helper_methods.h"

#include <gtest/gtest.h>

#include "engine/clock.h"
#include "engine/log.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTimeHelperMethods, SaveStringGivesTheTimeBackWithItsKind) {
  const DateTime utc = *DateTime::FromParts(2026, 12, 28, 20, 8, 19, 1'234'567, DateTimeKind::Utc);
  EXPECT_EQ(DateTimeHelperMethods::ToSaveString(utc), "2026-12-28T20:08:19.1234567Z");
  // Covers both the "Z" ending and the local offset, and the kind must come back as well as the
  // ticks.
  for (const DateTime& t : {utc, utc.ToLocalTime()}) {
    const DateTime back = DateTimeHelperMethods::ParseSaveString(DateTimeHelperMethods::ToSaveString(t));
    EXPECT_EQ(back.Ticks(), t.Ticks());
    EXPECT_EQ(back.Kind(), t.Kind());
  }
}

TEST(DateTimeHelperMethods, UnreadableTextIsLoggedAndReadsAsUtcNow) {
  const DateTime now = *DateTime::FromParts(2030, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc);
  engine::Clock::SetFixed(now.ToSystemTime());
  engine::LogCapture log;
  for (const std::string text : {"", "yesterday"}) {
    const DateTime parsed = DateTimeHelperMethods::ParseSaveString(text);
    EXPECT_EQ(parsed, now);
    EXPECT_EQ(parsed.Kind(), DateTimeKind::Utc);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error parsing " + text + " to a dateTime!"));
  }
  // The clock is shared state, so leaving it fixed would affect later tests.
  engine::Clock::Reset();
}

}  // namespace
