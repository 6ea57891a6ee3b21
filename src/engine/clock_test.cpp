/*
 * Exercises the clock's settings one by one: the default instant, a fixed moment, a stepping
 * source, a running start and the bare system clock. The tests share Clock's global state and
 * expect kTestStart with a zero offset as the default.
 */
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

using namespace std::chrono_literals;

const Clock::TimePoint kTestStart{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + 12h};

TEST(ClockTest, TestsStartAtOneFixedInstantInAZeroOffsetZone) {
  EXPECT_EQ(Clock::UtcNow(), kTestStart);
  EXPECT_EQ(Clock::LocalOffset(), 0s);
  EXPECT_EQ(Clock::LocalNow(), kTestStart);
}

TEST(ClockTest, AFixedClockAdvancesOnlyWhenToldAndResetReturnsToTheDefault) {
  const Clock::TimePoint start{std::chrono::sys_days{std::chrono::year{2024} / 3 / 10}};
  Clock::SetFixed(start);
  Clock::SetLocalOffset(-5h);
  EXPECT_EQ(Clock::UtcNow(), start);
  EXPECT_EQ(Clock::LocalNow(), start - 5h);
  Clock::Advance(90min);
  EXPECT_EQ(Clock::UtcNow(), start + 90min);

  // Drops both the fixed moment and the -5 hour offset, so both are checked afterwards.
  Clock::Reset();
  EXPECT_EQ(Clock::UtcNow(), kTestStart);
  EXPECT_EQ(Clock::LocalOffset(), 0s);
}

TEST(ClockTest, ASourceOrAStartingInstantReplacesTheFixedMoment) {
  Clock::TimePoint now{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}};
  // Each call moves the time on by a second, so two readings differ by exactly that.
  Clock::SetSource([&now] { return now += 1s; });
  const auto first = Clock::UtcNow();
  EXPECT_EQ(Clock::UtcNow() - first, 1s);

  Clock::StartAt(now);
  const auto started = Clock::UtcNow();
  EXPECT_GE(started, now);
  // Real time passes between the calls, so the bound leaves room for a slow machine.
  EXPECT_LT(started - now, 5s);
  EXPECT_GE(Clock::UtcNow(), started);
}

// Without a source and an offset the clock reads the machine's clock and time zone.
TEST(ClockTest, WithoutSettingsTheSystemClockAndZoneServe) {
  const char* old = std::getenv("TZ");
  // Copied to a string, because the setenv below may invalidate the pointer from getenv.
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  // POSIX zone strings count west as positive, so EET-2 is two hours ahead of UTC.
  setenv("TZ", "EET-2", 1);
  tzset();
  // Also clears the fixed moment; with no source left, UtcNow falls through to the system clock.
  Clock::SetSource(nullptr);
  Clock::SetLocalOffset(std::nullopt);
  EXPECT_LT(std::chrono::abs(Clock::UtcNow() - std::chrono::system_clock::now()), 5s);
  EXPECT_EQ(Clock::LocalOffsetAt(kTestStart), 2h);
  if (saved) setenv("TZ", saved->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace engine
