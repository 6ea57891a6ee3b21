#include "engine/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(ClockTest, FixedClockAdvancesOnlyWhenToldAndResetReturnsToTheSystemClock) {
  const Clock::TimePoint start{std::chrono::sys_days{std::chrono::year{2024} / 3 / 10}};
  Clock::SetFixed(start);
  Clock::SetLocalOffset(-5h);
  EXPECT_EQ(Clock::UtcNow(), start);
  EXPECT_EQ(Clock::LocalNow(), start - 5h);
  Clock::Advance(90min);
  EXPECT_EQ(Clock::UtcNow(), start + 90min);

  Clock::Reset();
  const auto systemNow = std::chrono::system_clock::now();
  EXPECT_LT(std::chrono::abs(Clock::UtcNow() - systemNow), 5s);
}

TEST(ClockTest, SourceReplacesTheSystemClock) {
  Clock::TimePoint now{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}};
  Clock::SetSource([&now] { return now += 1s; });
  const auto first = Clock::UtcNow();
  EXPECT_EQ(Clock::UtcNow() - first, 1s);
  Clock::Reset();
}

}  // namespace
}  // namespace engine
