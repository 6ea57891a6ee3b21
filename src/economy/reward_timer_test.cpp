/*
 * Checks RewardTimer and BonusRewardInterface against a clock that the tests move by hand. A test
 * sets a moment with At, lets a reward be stored or a timer start, moves the clock and checks what
 * can be claimed. RewardTimer is asked directly, whereas BonusRewardInterface is driven by engine
 * steps, so its tests step the engine after moving the clock. Stored settings, the clock's local
 * offset and the engine's objects are shared by both, so they have to be reset between tests and
 * between rounds of a loop.
 */
#include "economy/reward_timer.h"

#include "economy/bonus_clock_test_fixture.h"
#include "economy/bonus_reward_interface.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/text.h"

using engine::StoredSettings;
using namespace std::chrono_literals;

namespace {

class RewardTimerTest : public BonusClockTest {
protected:
  // The base fixture goes up first and, in TearDown, comes down last, so the engine is reset in
  // between both times.
  void SetUp() override {
    BonusClockTest::SetUp();
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(false);
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Log::SetConsoleEnabled(true);
    BonusClockTest::TearDown();
  }
  // Minutes and seconds keep their default of 0, so the wait is made of days and hours alone. The
  // engine is not stepped here, as the tests call the timer's methods themselves.
  static RewardTimer& MakeTimer(RewardTimer::RewardType type, int days, int hours) {
    auto& timer = engine::CreateObject("Timer").AddComponent<RewardTimer>();
    timer.rewardType = type;
    timer.days = days;
    timer.hours = hours;
    return timer;
  }
};

TEST_F(RewardTimerTest, TicksCountFromYearOne) {
  // A default time point is the unix epoch, so its ticks must be exactly the offset between year 1
  // and 1970.
  EXPECT_EQ(RewardTimer::ToTicks(engine::Clock::TimePoint{}), RewardTimer::UnixEpochTicks);
  EXPECT_EQ(RewardTimer::FromTicks(RewardTimer::ToTicks(Utc(3, 4, 5, 6))), Utc(3, 4, 5, 6));
}

// The whole wait counts: one day and one hour after the last reward a 2-hour wait is over.
TEST_F(RewardTimerTest, ARegularWaitComparesTheWholeSpan) {
  RewardTimer& timer = MakeTimer(RewardTimer::RewardType::Regular, 0, 2);
  // With nothing stored there is no wait to measure, and the reward is valid at once.
  EXPECT_TRUE(timer.IsRewardValid()) << "never rewarded";
  At(Utc(1, 10));
  timer.RewardValidated();
  std::chrono::seconds left{};
  auto sub = timer.onUpdateTime.Subscribe([&](std::chrono::seconds s) { left = s; });
  At(Utc(1, 11, 30));
  EXPECT_FALSE(timer.IsRewardValid());
  // At 11:30, 90 of the 120 minutes have gone, and the check itself has raised onUpdateTime with
  // the rest.
  EXPECT_EQ(left, 30min);
  At(Utc(1, 12));
  EXPECT_TRUE(timer.IsRewardValid());
  At(Utc(2, 11));
  EXPECT_TRUE(timer.IsRewardValid());
}

// The reward is taken at 22:00 but stored as 00:00 of that day, so the one-day wait ends at the
// next midnight, two hours after the claim and not 24.
TEST_F(RewardTimerTest, ASingularRewardCountsFromMidnightUtc) {
  RewardTimer& timer = MakeTimer(RewardTimer::RewardType::Singular, 1, 0);
  At(Utc(1, 22));
  timer.RewardValidated();
  EXPECT_EQ(StoredSettings::GetString(timer.LastRewardKey()), std::to_string(RewardTimer::ToTicks(Utc(1, 0))));
  At(Utc(1, 23, 59));
  EXPECT_FALSE(timer.IsRewardValid());
  At(Utc(2, 0));
  EXPECT_TRUE(timer.IsRewardValid());
  // Ticks that cannot be read block the reward, unlike a missing key, which grants it.
  StoredSettings::SetString(timer.LastRewardKey(), "garbage");
  EXPECT_FALSE(timer.IsRewardValid());
}

TEST_F(RewardTimerTest, StreakGrowsWithinTwoDaysAndRestartsAfter) {
  RewardTimer& timer = MakeTimer(RewardTimer::RewardType::Regular, 1, 0);
  EXPECT_EQ(timer.GetUpdatedStreak(), 1) << "never rewarded";
  At(Utc(1, 0));
  timer.RewardValidated();
  StoredSettings::SetInt(RewardTimer::StreakKey, 4);
  // 47 hours after the reward the stored 4 becomes 5. At exactly 48 hours the streak is back to 1,
  // so the two-day limit itself is already too late.
  At(Utc(2, 23));
  EXPECT_EQ(timer.GetUpdatedStreak(), 5);
  At(Utc(3, 0));
  EXPECT_EQ(timer.GetUpdatedStreak(), 1);
}

TEST_F(RewardTimerTest, ALegacyLocalDateIsMovedIntoTicksOnce) {
  // At five hours behind UTC the legacy 10:00 is 15:00 UTC, so the two-hour wait ends at 17:00
  // UTC.
  engine::Clock::SetLocalOffset(-5h);
  RewardTimer& timer = MakeTimer(RewardTimer::RewardType::Regular, 0, 2);
  StoredSettings::SetString("lastrewarddatetime_Regular", "1/1/2029 10:00:00 AM");
  At(Utc(1, 16));  // 11:00 local
  EXPECT_FALSE(timer.IsRewardValid());
  // The first check has removed the legacy key, so the second one below must work from the moved
  // value.
  EXPECT_FALSE(StoredSettings::HasKey("lastrewarddatetime_Regular"));
  At(Utc(1, 17));  // 12:00 local
  EXPECT_TRUE(timer.IsRewardValid());
  // Moving a legacy date does not set the separate UTC migration flag.
  EXPECT_FALSE(RewardTimer::IsMigratedToUTC());
}

// However far the device is from UTC, a single reward's day starts at UTC midnight, while a legacy
// date and the time since it are read on the local wall clock.
TEST_F(RewardTimerTest, SingularDaysAreUtcAndLegacyDatesLocalInEveryZone) {
  for (const auto offset : {14h, -11h}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    engine::Clock::SetLocalOffset(offset);
    // Both rounds use the same keys, so a reward left from the first zone would decide the second.
    StoredSettings::DeleteAll();
    RewardTimer& singular = MakeTimer(RewardTimer::RewardType::Singular, 1, 0);
    At(Utc(1, 22));
    singular.RewardValidated();
    At(Utc(1, 23, 59, 59));
    EXPECT_FALSE(singular.IsRewardValid());
    At(Utc(2, 0));
    EXPECT_TRUE(singular.IsRewardValid());

    StoredSettings::DeleteAll();
    RewardTimer& legacy = MakeTimer(RewardTimer::RewardType::Regular, 0, 1);
    StoredSettings::SetString("lastrewarddatetime_Regular", "1/1/2029 11:30:00 PM");
    // Subtracting the offset turns a local reading into UTC: 00:29:59 on the 2nd is 10:29:59 on
    // the 1st at +14 h, and 11:29:59 on the 2nd at -11 h. The legacy reward at 23:30 local is one
    // second short of its hour.
    At(Utc(2, 0, 29, 59) - offset);  // 00:29:59 local
    EXPECT_FALSE(legacy.IsRewardValid());
    At(Utc(2, 0, 30) - offset);
    EXPECT_TRUE(legacy.IsRewardValid());
  }
}

class BonusRewardInterfaceTest : public RewardTimerTest {
protected:
  // Set the clock before calling this: the step at the end starts the timer at the current moment.
  // The fields are filled in before that step, so the component finds its type, hours and widgets
  // in place.
  static BonusRewardInterface& MakeReward(const std::string& name, BonusRewardInterface::RewardType type, int hours) {
    engine::SceneObject& object = engine::CreateObject(name);
    auto& reward = object.AddComponent<BonusRewardInterface>();
    reward.type = type;
    reward.hours = hours;
    reward.rewardBtn = &engine::CreateObject(name + "Button").AddComponent<engine::Button>();
    reward.rewardBtn->interactable = false;
    reward.countdownLabel = &engine::CreateObject(name + "Countdown").AddComponent<engine::Text>();
    engine::Engine::Instance().Step(0.1f);
    return reward;
  }
};

// Started at 23:00 UTC, a 2-hour timer is claimable at 01:00 the next day, not before.
TEST_F(BonusRewardInterfaceTest, ATimerRunsAcrossMidnightAndEachKeepsItsOwnState) {
  At(Utc(1, 23));
  BonusRewardInterface& hourly = MakeReward("Hourly", BonusRewardInterface::RewardType::Hourly, 2);
  At(Utc(2, 0));
  BonusRewardInterface& daily = MakeReward("Daily", BonusRewardInterface::RewardType::Daily, 24);
  At(Utc(2, 0, 59));
  engine::Engine::Instance().Step(0.1f);
  EXPECT_FALSE(hourly.TimerComplete());
  // From 23:00 to 00:59 is 1 h 59 min, which leaves one minute; the label shows it without padding
  // zeros.
  EXPECT_EQ(hourly.RemainingTime(), 1min);
  EXPECT_EQ(hourly.countdownLabel->text, "0:1:0");
  // Pressing too early must pay nothing.
  hourly.ClaimButtonPressed();
  EXPECT_EQ(CreditManager::Credits(), 0);

  At(Utc(2, 1));
  engine::Engine::Instance().Step(0.1f);
  EXPECT_TRUE(hourly.TimerComplete());
  EXPECT_TRUE(hourly.Ready());
  // The daily timer started at 00:00 with 24 hours, so the hourly one finishing must not touch it.
  EXPECT_FALSE(daily.TimerComplete());
  hourly.ClaimButtonPressed();
  EXPECT_EQ(CreditManager::Credits(), AppConstants::HourlyBonusAward());
  EXPECT_FALSE(hourly.TimerComplete());
  // A claim restarts the wait from the moment of the claim, and that moment is what gets stored.
  EXPECT_EQ(hourly.RemainingTime(), 2h);
  EXPECT_EQ(StoredSettings::GetString("time_hourly"), std::to_string(TimerUtils::ToUnixTimestamp(Utc(2, 1))));
}

// The wait is time gone by, not a reading of the local clock: a timer started an hour before local
// midnight is not done a second before its two hours are up, at both ends of the zones.
TEST_F(BonusRewardInterfaceTest, ATimerCountsTheSameAcrossLocalMidnightInEveryZone) {
  for (const auto offset : {14h, -11h}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h");
    engine::Engine::Reset();
    StoredSettings::DeleteAll();
    engine::Clock::SetLocalOffset(offset);
    // Local midnight is 10:00 UTC on the 1st at +14 h and 11:00 UTC on the 2nd at -11 h.
    const TimePoint localMidnight = Utc(2, 0) - offset;
    At(localMidnight - 1h);
    BonusRewardInterface& hourly = MakeReward("Hourly", BonusRewardInterface::RewardType::Hourly, 2);
    // One hour before midnight plus 59:59 after it makes 1:59:59, one second short of two hours.
    At(localMidnight + 59min + 59s);
    engine::Engine::Instance().Step(0.1f);
    EXPECT_FALSE(hourly.TimerComplete());
    EXPECT_EQ(hourly.RemainingTime(), 1s);
    At(localMidnight + 1h);
    engine::Engine::Instance().Step(0.1f);
    EXPECT_TRUE(hourly.TimerComplete());
  }
}

TEST_F(BonusRewardInterfaceTest, AnOldTimeOfDayValueStartsTheTimerAfresh) {
  // A time of day is not a count of unix seconds, so the timer starts over at 06:00 on the 4th
  // with its full hour left.
  StoredSettings::SetString("time_daily", "23:10:00");
  StoredSettings::SetInt("date_daily", 0);
  At(Utc(4, 6));
  BonusRewardInterface& daily = MakeReward("Daily", BonusRewardInterface::RewardType::Daily, 1);
  EXPECT_EQ(daily.RemainingTime(), 1h);
  EXPECT_FALSE(daily.TimerComplete());
}

}  // namespace
