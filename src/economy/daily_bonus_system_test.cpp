/*
 * Checks when the daily bonus falls due, how the streak grows or restarts, and what survives the
 * end of a run. The tests set the clock, call CheckBonusValidity, then read AwardBonus and
 * DailyStreak. A payment takes two calls in order, AwardAndAdvance and then OnBonusAwarded. State
 * lives both in StoredSettings and in DailyBonusSystem's static memory, so ResetForTests stands
 * for a restart that leaves the stored values in place.
 */
#include "economy/daily_bonus_system.h"

#include "economy/bonus_clock_test_fixture.h"
#include "economy/timer_utils.h"
#include "engine/stored_settings.h"

using engine::StoredSettings;
using namespace std::chrono_literals;

namespace {

class DailyBonusClockTest : public BonusClockTest {
protected:
  // A player paid on Monday at 15:00 with the given streak; a new run starts.
  void PaidMonday(int streak) {
    At(Utc(1, 15));
    // The window opened at 08:00 and the clock stands at 15:00, so the bonus is due.
    StoredSettings::SetInt(DailyBonusSystem::StartTimeKey, TimerUtils::ToUnixTimestamp(Utc(1, 8)));
    // With this key set, the start time is taken as it stands; without it, the time would be read
    // eight hours later.
    StoredSettings::SetInt(DailyBonusSystem::ResetFixKey, 1);
    StoredSettings::SetInt(DailyBonusSystem::DailyStreakKey, streak - 1);
    DailyBonusSystem::CheckBonusValidity();
    DailyBonusSystem::SetDailyStreak(streak);
    DailyBonusSystem::AwardAndAdvance(100);
    DailyBonusSystem::OnBonusAwarded();
    // Drops the state in memory, so the next check has to work from what the payment stored.
    DailyBonusSystem::ResetForTests();
  }
  // Gives the streak when a bonus is due at that moment and 0 when none is. A due bonus has a
  // streak of at least 1 in these tests, so 0 is unambiguous.
  static int CheckAt(TimePoint moment) {
    At(moment);
    DailyBonusSystem::CheckBonusValidity();
    return DailyBonusSystem::AwardBonus() ? DailyBonusSystem::DailyStreak() : 0;
  }
};

// A tie goes to the even second: 1.5 s and 2.5 s both give 2, while 2.501 s gives 3. A time beyond
// the 32-bit range, such as 2^32 s, is held at INT32_MAX instead of wrapping to 0.
TEST(TimerUtilsTest, RoundsToTheNearestSecondWithHalvesToEven) {
  using TP = engine::Clock::TimePoint;
  EXPECT_EQ(TimerUtils::ToUnixTimestamp(TP(1500ms)), 2);
  EXPECT_EQ(TimerUtils::ToUnixTimestamp(TP(2500ms)), 2);
  EXPECT_EQ(TimerUtils::ToUnixTimestamp(TP(2501ms)), 3);
  EXPECT_EQ(TimerUtils::ToUnixTimestamp(TP(-1500ms)), -2);
  EXPECT_EQ(TimerUtils::ToDateTimeFromUnix(86400), TP(24h));
  EXPECT_EQ(TimerUtils::ToUnixTimestamp(TP(std::chrono::seconds(1LL << 32))), INT32_MAX);
}

// Last paid Monday 15:00: the window opens Tuesday 08:00 and the streak grows until Wednesday
// 08:00 inclusive.
TEST_F(DailyBonusClockTest, StreakAtTheEightOClockEdges) {
  struct Case {
    TimePoint moment;
    int streakOrNotDue;
  };
  // With a streak of 3 paid on day 1, day 2 at 08:00 and day 3 at 08:00 both give 4. One second
  // later the streak restarts at 1, as it does a week on.
  const Case cases[] = {
      {Utc(2, 7, 59, 59), 0}, {Utc(2, 8), 4}, {Utc(3, 8), 4}, {Utc(3, 8, 0, 1), 1}, {Utc(9, 12), 1}};
  for (const Case& c : cases) {
    // A new store for each case, so the payment of the previous one cannot move the window.
    StoredSettings::UseInMemory();
    PaidMonday(3);
    EXPECT_EQ(CheckAt(c.moment), c.streakOrNotDue) << TimerUtils::ToUnixTimestamp(c.moment);
  }
  StoredSettings::UseInMemory();
  PaidMonday(3);
  At(Utc(2, 7, 59, 59));
  DailyBonusSystem::CheckBonusValidity();
  EXPECT_EQ(DailyBonusSystem::TimeRemaining(), 1s);
}

// The window keeps to UTC days however far the device is from UTC: a payment a second before
// UTC midnight opens the next window a day sooner than one a second after it.
TEST_F(DailyBonusClockTest, TheWindowKeepsToTheUtcDayInEveryZone) {
  struct Case {
    TimePoint firstRun;  // and its payment
    TimePoint firstWindow, nextWindow;
  };
  // At +14 h the first moment is already 13:59:59 on day 2 locally, and at -11 h the second is
  // still 13:00:01 on day 1. A window built from local days would therefore miss these expected
  // times.
  const Case cases[] = {{Utc(1, 23, 59, 59), Utc(1, 8), Utc(2, 8)}, {Utc(2, 0, 0, 1), Utc(2, 8), Utc(3, 8)}};
  for (const auto offset : {14h, -11h}) {
    engine::Clock::SetLocalOffset(offset);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h, first run at "
                                      << TimerUtils::ToUnixTimestamp(c.firstRun));
      StoredSettings::UseInMemory();
      DailyBonusSystem::ResetForTests();
      EXPECT_EQ(CheckAt(c.firstRun), 1);
      EXPECT_EQ(DailyBonusSystem::BonusValidStartTime(), c.firstWindow);
      DailyBonusSystem::AwardAndAdvance(100);
      DailyBonusSystem::OnBonusAwarded();
      EXPECT_EQ(DailyBonusSystem::BonusValidStartTime(), c.nextWindow);
      EXPECT_EQ(CheckAt(c.nextWindow - 1s), 0);
      EXPECT_EQ(CheckAt(c.nextWindow), 2);
    }
  }
}

// A check works out the streak from the last paid one and does not store a step of its own: 5
// gives 6 at 09:00, 10:00 and 11:00.
TEST_F(DailyBonusClockTest, RepeatedChecksWhileDueGiveTheSameStreak) {
  PaidMonday(5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CheckAt(Utc(2, 9 + i)), 6);
}

TEST_F(DailyBonusClockTest, FirstRunIsDueAtOnceAndTheNextWindowIsEightTheNextDay) {
  EXPECT_EQ(CheckAt(Utc(1, 3)), 1);
  DailyBonusSystem::AwardAndAdvance(250);
  DailyBonusSystem::OnBonusAwarded();
  EXPECT_FALSE(DailyBonusSystem::AwardBonus());
  EXPECT_EQ(DailyBonusSystem::BonusValidStartTime(), Utc(2, 8));
  // From 03:00 on day 1 to 08:00 on day 2 is 21 + 8 hours.
  EXPECT_EQ(DailyBonusSystem::TimeRemaining(), 29h);
  EXPECT_EQ(CreditManager::Credits(), 250);
}

// The old streak of 6 counts as the last paid one, so this payment is the seventh. Once it is
// made, the new key holds 7 and the old key is gone.
TEST_F(DailyBonusClockTest, LegacyStreakIsCarriedOnceAndItsKeyDropped) {
  StoredSettings::SetInt(DailyBonusSystem::LegacyStreakKey, 6);
  EXPECT_EQ(CheckAt(Utc(1, 23, 59)), 7);
  DailyBonusSystem::AwardAndAdvance(10);
  DailyBonusSystem::OnBonusAwarded();
  EXPECT_FALSE(StoredSettings::HasKey(DailyBonusSystem::LegacyStreakKey));
  EXPECT_EQ(StoredSettings::GetInt(DailyBonusSystem::DailyStreakKey), 7);
  EXPECT_EQ(DailyBonusSystem::BonusValidStartTime(), Utc(2, 8));
}

TEST_F(DailyBonusClockTest, AStartTimeStoredBeforeTheResetFixIsEightHoursLate) {
  StoredSettings::SetInt(DailyBonusSystem::StartTimeKey, TimerUtils::ToUnixTimestamp(Utc(2, 0)));
  EXPECT_EQ(CheckAt(Utc(2, 7)), 0);
  EXPECT_EQ(DailyBonusSystem::BonusValidStartTime(), Utc(2, 8));
  EXPECT_FALSE(StoredSettings::HasKey(DailyBonusSystem::ResetFixKey)) << "moved in memory only";
}

// The run ends right after the payment, before the bonus screen has finished.
TEST_F(DailyBonusClockTest, APaymentWithoutTheEndOfTheScreenOwesNothingNextRun) {
  // This leaves 100 coins, so the 500 paid below bring the total to 600.
  PaidMonday(2);
  EXPECT_EQ(CheckAt(Utc(2, 10)), 3);
  DailyBonusSystem::AwardAndAdvance(500);
  DailyBonusSystem::ResetForTests();  // killed
  // AwardAndAdvance alone has already stored the next window and the streak of 3, so the restart
  // finds nothing due.
  EXPECT_EQ(CheckAt(Utc(2, 11)), 0);
  EXPECT_EQ(DailyBonusSystem::GetSavedDailyStreak(), 3);
  EXPECT_EQ(CreditManager::Credits(), 600);
}

}  // namespace
