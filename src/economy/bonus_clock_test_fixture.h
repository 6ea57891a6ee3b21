#pragma once

#include <chrono>

#include "economy/daily_bonus_system.h"
#include "economy/economy_test_fixture.h"
#include "economy/hourly_bonus_system.h"
#include "economy/timer_utils.h"
#include "engine/clock.h"

// The economy fixture with a fixed clock, fresh bonus clocks and hourly and rating awards.
class BonusClockTest : public EconomyTest {
protected:
  using TimePoint = engine::Clock::TimePoint;

  void SetUp() override {
    EconomyTest::SetUp();
    AppConfig config = AppConstants::Config();
    config.hourlyBonus = 2500;
    config.ratingAward = 10000;
    AppConstants::Configure(config);
    DailyBonusSystem::ResetForTests();
    HourlyBonusSystem::ResetForTests();
  }
  void TearDown() override {
    DailyBonusSystem::ResetForTests();
    HourlyBonusSystem::ResetForTests();
    engine::Clock::Reset();
    EconomyTest::TearDown();
  }

  // A UTC moment on a day of January 2029 (Monday the 1st).
  static TimePoint Utc(int day, int hour, int minute = 0, int second = 0) {
    using namespace std::chrono;
    return sys_days{year{2029} / January / day} + hours(hour) + minutes(minute) + seconds(second);
  }
  static void At(TimePoint moment) { engine::Clock::SetFixed(moment); }
};
