/*
 * Drives the reminder rebuild against the desktop notification library and checks what ends up
 * scheduled. The fixture pins the time and the local offset and resets the static state the
 * services share. A test then sets remote values, bonus clocks or a contest, calls the rebuild,
 * and reads the library back through Scheduled. The daily reminder arrives only after frames have
 * run, so tests that look at it call Step before checking.
 */
#include "lobby/service_hooks.h"
#include "services/telemetry/kx_notification_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/daily_bonus_system.h"
#include "economy/hourly_bonus_system.h"
#include "engine/clock.h"
#include "engine/engine_test_fixture.h"
#include "engine/stored_settings.h"
#include "platform/local_notifications_desktop.h"
#include "poker/round/app_settings.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Wednesday 4 March 2026, 09:00 UTC; the device is two hours ahead.
const auto kNow = std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{9};
constexpr auto kOffset = std::chrono::hours{2};

// One scheduled notification, flattened for the checks: type and identifier come from the parsed
// payload, everything else from the notification itself.
struct Reminder {
  std::string type;
  std::string identifier;
  std::int64_t seconds;  // from now
  std::string title;
  std::string message;
  std::string channel;
  std::string icon;
  // The local due time as the library holds it. Over a change to summer time it must be compared
  // directly, since seconds is a difference of two local readings.
  DateTime fireTime;
};

// Shared set-up for the rebuild tests. The state under test is static, so without the reset on
// both sides of a test, one test's contest or remote values would leak into the next.
class KxNotificationManagerTest : public engine::EngineTest {
protected:
  void SetUp() override {
    // The base fixture goes first here and last in TearDown, so the overrides below live entirely
    // inside it.
    engine::EngineTest::SetUp();
    engine::StoredSettings::UseInMemory();
    engine::Clock::SetFixed(kNow);
    engine::Clock::SetLocalOffset(kOffset);
    Reset();
  }
  void TearDown() override {
    Reset();
    engine::Clock::Reset();
    engine::EngineTest::TearDown();
  }
  // The hooks are connected last, after every reset, so that no reset here can undo a connection.
  static void Reset() {
    KxNotificationManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    AppSettings::ResetForTests();
    AppConstants::ResetForTests();
    HourlyBonusSystem::ResetForTests();
    DailyBonusSystem::ResetForTests();
    ContestController::ResetForTests();
    NotificationManager::ResetForTests();
    platform::LocalNotifications::ResetForTests();
    ConnectServiceHooks();
  }

  static platform::DesktopLocalNotifications& Library() {
    // Casting to a reference throws std::bad_cast if another library is installed, so a test fails
    // loudly instead of reading an unrelated list.
    return dynamic_cast<platform::DesktopLocalNotifications&>(platform::LocalNotifications::Current());
  }
  static DateTime LocalNow() {
    // Marked as Local to match the values LocalAt builds.
    return DateTime::FromSystemTime(engine::Clock::LocalNow()).SpecifyKind(DateTimeKind::Local);
  }
  // Keeps the library's own order, which some tests index into. An empty type returns every
  // notification. Parsing and at() throw on a payload that is no JSON or lacks a member, so every
  // call checks the payloads too.
  static std::vector<Reminder> Scheduled(const std::string& type = {}) {
    std::vector<Reminder> reminders;
    for (const auto& entry : Library().Notifications()) {
      const auto& n = entry.notification;
      const auto payload = nlohmann::json::parse(n.intentData);
      // Whole seconds between the due time and now: due at 13:00 local with the clock at 11:00
      // gives 7200. A fraction of a second is dropped.
      Reminder reminder{payload.at("type"), payload.at("identifier"),
                        (n.fireTime - LocalNow()).ticks / engine::TimeSpan::TicksPerSecond,
                        n.title, n.text, n.channelId, n.smallIcon, n.fireTime};
      if (type.empty() || reminder.type == type) reminders.push_back(reminder);
    }
    return reminders;
  }
  static std::vector<std::string> Identifiers(const std::string& type) {
    std::vector<std::string> identifiers;
    for (const Reminder& reminder : Scheduled(type)) identifiers.push_back(reminder.identifier);
    return identifiers;
  }
  // The daily bonus window opens in this many seconds.
  static void DailyBonusIn(int seconds) {
    // The window's start is stored as seconds since 1970. kNow is 1772614800, so 3600 stores
    // 1772618400, and a negative argument puts the start in the past, which makes the bonus ready.
    const auto opens = std::chrono::duration_cast<std::chrono::seconds>(kNow.time_since_epoch()).count() + seconds;
    engine::StoredSettings::SetInt(DailyBonusSystem::StartTimeKey, static_cast<int>(opens));
    engine::StoredSettings::SetInt(DailyBonusSystem::ResetFixKey, 1);
    // The keys are written first, because this check is what makes the bonus system take them up.
    DailyBonusSystem::CheckBonusValidity();
  }
  // Takes the end as a local wall time and stores it in UTC: the 6th at 13:30, two hours ahead,
  // becomes 11:30 UTC. The conversion uses the offset in force at the call, so a test that changes
  // the offset must do that first.
  static void ContestEndingAtLocal(int day, int hour, int minute, const std::string& id = "weekly") {
    ContestData contest;
    contest.id = id;
    const DateTime local = *DateTime::FromParts(2026, 3, day, hour, minute, 0, 0, DateTimeKind::Local);
    contest.endTime = local.ToUniversalTime().SpecifyKind(DateTimeKind::Utc);
    ContestController::SetContestData(contest);
  }
  static DateTime LocalAt(int day, int hour) { return *DateTime::FromParts(2026, 3, day, hour, 0, 0, 0, DateTimeKind::Local); }
};

// With no remote values, a rebuild gives four re-engagement reminders and one hourly reminder
// straight away. No frame is run, so the daily one plays no part here.
TEST_F(KxNotificationManagerTest, WithoutRemoteValuesTheBuiltInSetIsScheduled) {
  KxNotificationManager::ScheduleLocalNotifications();
  const auto reengagement = Scheduled("Reengagement");
  ASSERT_EQ(reengagement.size(), 4u);
  // The delay in seconds doubles as the identifier. The first is 86000, which is 400 seconds short
  // of a day; the others are exactly 3, 7 and 14 days.
  const std::int64_t delays[] = {86000, 259200, 604800, 1209600};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(reengagement[i].identifier, std::to_string(delays[i]));
    EXPECT_EQ(reengagement[i].seconds, delays[i]);
    EXPECT_EQ(reengagement[i].title, "Bonus Ready!");
    EXPECT_EQ(reengagement[i].channel, "com.orrindale.tresmonte.general");
    EXPECT_EQ(reengagement[i].icon, "icon_small");
  }
  // No known next hourly bonus: the whole interval.
  const auto hourly = Scheduled("HourlyBonus");
  ASSERT_EQ(hourly.size(), 1u);
  EXPECT_EQ(hourly[0].identifier, "7200");
  EXPECT_EQ(hourly[0].seconds, 7200);
  EXPECT_EQ(hourly[0].message, "Hourly Bonus Ready!");
  EXPECT_EQ(hourly[0].channel, "com.orrindale.tresmonte.bonuses");
  EXPECT_EQ(hourly[0].icon, "icon_small_dollar");
  // Index 4 relies on the four re-engagement reminders being sent before the hourly one. The
  // payload is compared as exact text, spaces included.
  EXPECT_EQ(Library().Notifications()[4].notification.intentData, "{ \"type\" : \"HourlyBonus\" , \"identifier\" : \"7200\" }");
  EXPECT_EQ(Library().Notifications()[4].notification.largeIcon, "icon_large");
}

// Two rebuilds are left waiting for the daily clock. If the older one also went on once the clock
// was known, there would be two daily reminders instead of one.
TEST_F(KxNotificationManagerTest, TheDailyReminderWaitsForTheDailyClockAndOnlyTheLatestRebuildSchedulesIt) {
  KxNotificationManager::ScheduleLocalNotifications();
  KxNotificationManager::ScheduleLocalNotifications();
  Step();
  EXPECT_TRUE(Scheduled("DailyBonus").empty());
  DailyBonusIn(3600);
  for (int frame = 0; frame < 3; ++frame) Step();
  const auto daily = Scheduled("DailyBonus");
  ASSERT_EQ(daily.size(), 1u);
  // The identifier is the fixed 86400, not the delay: the reminder itself is due in 3600 seconds,
  // when the window opens.
  EXPECT_EQ(daily[0].identifier, "86400");
  EXPECT_EQ(daily[0].seconds, 3600);
  EXPECT_EQ(daily[0].message, "Daily Bonus Ready!");
  // Four re-engagement reminders, one hourly and one daily. The second rebuild replaced the first
  // one's set, so nothing is doubled.
  EXPECT_EQ(Scheduled().size(), 6u);
}

TEST_F(KxNotificationManagerTest, ABonusReadyNowHasNoReminder) {
  HourlyBonusSystem::SetValidNow();
  // A window that opened ten seconds ago counts as ready.
  DailyBonusIn(-10);
  KxNotificationManager::ScheduleLocalNotifications();
  // The frames give the daily part its chance to run; without them its absence would prove
  // nothing.
  for (int frame = 0; frame < 3; ++frame) Step();
  EXPECT_TRUE(Scheduled("HourlyBonus").empty());
  EXPECT_TRUE(Scheduled("DailyBonus").empty());
}

// A remote value replaces the built-in reminders even when it yields none: an empty list, a lone
// object and unreadable text all leave no re-engagement reminder. In the mixed list only "120"
// survives, a number written as text. The plain 5, the word, the time beyond 32 bits, the record
// without a time and the negative time are each skipped without spoiling the rest.
TEST_F(KxNotificationManagerTest, RemoteReengagementReplacesTheBuiltInSet) {
  const std::map<std::string, std::vector<std::string>> cases = {
      {R"([{"time": 3600, "title": "Back?", "message": "Coins wait", "android_small_icon": "ic_coin"}])", {"3600Remote"}},
      {"[]", {}},
      {R"({"time": 3600})", {}},
      {"not json", {}},
      {R"([5, {"time": "x"}, {"time": 99999999999}, {"time": "120"}, {}, {"time": -60}])", {"120Remote"}},
  };
  for (const auto& [remote, expected] : cases) {
    RemoteConfigManager::SetActivatedValues({{"local_notifications_reengagement", remote}});
    KxNotificationManager::ScheduleLocalNotifications();
    EXPECT_EQ(Identifiers("Reengagement"), expected) << remote;
    // The other reminders are still scheduled.
    EXPECT_EQ(Scheduled("HourlyBonus").size(), 1u) << remote;
  }
  RemoteConfigManager::SetActivatedValues(
      {{"local_notifications_reengagement", R"([{"time": 3600, "title": "Back?", "android_small_icon": "ic_coin"}])"}});
  KxNotificationManager::ScheduleLocalNotifications();
  const auto reminder = Scheduled("Reengagement").at(0);
  EXPECT_EQ(reminder.seconds, 3600);
  EXPECT_EQ(reminder.title, "Back?");
  // A text missing from the remote record reads as empty; the built-in text is not put in its
  // place.
  EXPECT_EQ(reminder.message, "");
  EXPECT_EQ(reminder.icon, "ic_coin");
}

// The remote record changes the texts and the icon but not the time, which still comes from the
// bonus clock. The identifier gains the suffix, so 7200 becomes 7200Remote. An empty object or a
// list gives no reminder at all, not the built-in one.
TEST_F(KxNotificationManagerTest, ARemoteBonusRecordGivesItsTextsAndARemoteIdentifier) {
  const std::map<std::string, std::vector<std::string>> cases = {
      {R"({"title": "Spin!", "message": "Hourly coins", "android_small_icon": "ic"})", {"7200Remote"}},
      {"[1]", {}},
      {"{}", {}},
  };
  for (const auto& [remote, expected] : cases) {
    RemoteConfigManager::SetActivatedValues({{"local_notifications_hourly_bonus", remote}});
    KxNotificationManager::ScheduleLocalNotifications();
    EXPECT_EQ(Identifiers("HourlyBonus"), expected) << remote;
  }
  RemoteConfigManager::SetActivatedValues({{"local_notifications_hourly_bonus", R"({"title": "Spin!"})"}});
  KxNotificationManager::ScheduleLocalNotifications();
  const auto hourly = Scheduled("HourlyBonus").at(0);
  EXPECT_EQ(hourly.title, "Spin!");
  // Once a remote record is used, the built-in icon_small_dollar no longer stands in for a missing
  // icon.
  EXPECT_EQ(hourly.icon, "");
  EXPECT_EQ(hourly.seconds, 7200);
}

// The ending reminder falls at 13:00 on the day before the local end day. The starting one falls
// at 13:00 on the end day for an end at 13:30, and on the day after for an end at 14:00.
TEST_F(KxNotificationManagerTest, TournamentRemindersFallOnOneOClockAroundTheLocalEnd) {
  struct Case {
    int endDay, endHour, endMinute;
    DateTime ending, starting;
  };
  // The last case ends at 22:30 UTC on Thursday. A day taken from the UTC time would move its
  // ending reminder to the 4th.
  const Case cases[] = {
      {6, 13, 30, LocalAt(5, 13), LocalAt(6, 13)},  // Friday 13:30: Thursday and Friday
      {6, 14, 0, LocalAt(5, 13), LocalAt(7, 13)},   // Friday 14:00: the start moves to Saturday
      {6, 0, 30, LocalAt(5, 13), LocalAt(6, 13)},   // just after midnight local, still Friday
  };
  for (const Case& c : cases) {
    ContestEndingAtLocal(c.endDay, c.endHour, c.endMinute);
    KxNotificationManager::ScheduleLocalNotifications();
    const auto ending = Scheduled("contestEnding");
    const auto starting = Scheduled("contestStarting");
    ASSERT_EQ(ending.size(), 1u);
    ASSERT_EQ(starting.size(), 1u);
    EXPECT_EQ(ending[0].fireTime, c.ending) << c.endHour;
    EXPECT_EQ(starting[0].fireTime, c.starting) << c.endHour;
    EXPECT_EQ(ending[0].identifier, "weekly");
    EXPECT_EQ(ending[0].title, "Tournament is ending soon!");
    EXPECT_EQ(starting[0].title, "New tournament has started!");
    EXPECT_EQ(ending[0].channel, "com.orrindale.tresmonte.contest");
  }
  // Ending at 10:00 today (it is 11:00 local): yesterday's ending reminder has passed, today's
  // starting one is still ahead.
  ContestEndingAtLocal(4, 10, 0);
  KxNotificationManager::ScheduleLocalNotifications();
  EXPECT_TRUE(Scheduled("contestEnding").empty());
  ASSERT_EQ(Scheduled("contestStarting").size(), 1u);
  EXPECT_EQ(Scheduled("contestStarting")[0].fireTime, LocalAt(4, 13));
}

// The reminders' days are the player's local days at both far ends of the zones: an end a minute
// before local midnight and one at it fall on different days.
TEST_F(KxNotificationManagerTest, TournamentRemindersKeepToTheLocalDayInEveryZone) {
  struct Case {
    int endDay, endHour, endMinute;
    DateTime ending, starting;
  };
  const Case cases[] = {
      {6, 23, 59, LocalAt(5, 13), LocalAt(7, 13)},
      {7, 0, 0, LocalAt(6, 13), LocalAt(7, 13)},
  };
  // At +14 both ends lie on the 6th in UTC (09:59 and 10:00), at -11 both on the 7th (10:59 and
  // 11:00). The UTC day therefore cannot tell the two cases apart; only the local day can.
  for (const auto offset : {std::chrono::hours{14}, std::chrono::hours{-11}}) {
    engine::Clock::SetLocalOffset(offset);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "offset " << offset.count() << " h, end on the " << c.endDay << "th");
      ContestEndingAtLocal(c.endDay, c.endHour, c.endMinute);
      KxNotificationManager::ScheduleLocalNotifications();
      const auto ending = Scheduled("contestEnding");
      const auto starting = Scheduled("contestStarting");
      ASSERT_EQ(ending.size(), 1u);
      ASSERT_EQ(starting.size(), 1u);
      EXPECT_EQ(ending[0].fireTime, c.ending);
      EXPECT_EQ(starting[0].fireTime, c.starting);
    }
  }
}

// The device's own zone, with its summer time, for one test; the fixed offset comes back after it.
class SystemZone {
public:
  explicit SystemZone(const char* zone) {
    // Copied into a string at once, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    tzset();
    // No fixed offset: the clock then follows the zone just set.
    engine::Clock::SetLocalOffset(std::nullopt);
  }
  // Runs on every way out of the test, including a failed ASSERT and the skip, so the changed zone
  // never reaches the next test.
  ~SystemZone() {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
    engine::Clock::SetLocalOffset(kOffset);
  }

private:
  // Empty when TZ was not set at all. The destructor then removes the variable, since an empty TZ
  // is not the same as none.
  std::optional<std::string> saved_;
};

// Summer time starts on 8 March 2026 in New York. A contest ending at 00:30 on the 10th in summer
// time is on the 10th there, though today's offset would put it on the 9th; each reminder falls at
// the local reading of the moment its delay ends.
TEST_F(KxNotificationManagerTest, RemindersAcrossAChangeToSummerTimeKeepTheirLocalTimes) {
  using namespace std::chrono;
  const SystemZone newYork("America/New_York");
  // A machine without zone data would show one offset on both dates, and the checks below would
  // fail for that reason alone. The second date is 10 March, after the change.
  if (engine::Clock::LocalOffsetAt(kNow) != -5h || engine::Clock::LocalOffsetAt(kNow + days{6}) != -4h)
    GTEST_SKIP() << "no summer-time rules for America/New_York on this machine";
  ContestData contest;
  contest.id = "weekly";
  // Given directly in UTC, so the moment does not depend on a conversion. It is 00:30 on the 10th
  // at -4 hours but 23:30 on the 9th at -5, which would pull the ending reminder back to the 8th.
  contest.endTime = *DateTime::FromParts(2026, 3, 10, 4, 30, 0, 0, DateTimeKind::Utc);
  ContestController::SetContestData(contest);
  KxNotificationManager::ScheduleLocalNotifications();
  ASSERT_EQ(Scheduled("contestEnding").size(), 1u);
  ASSERT_EQ(Scheduled("contestStarting").size(), 1u);
  EXPECT_EQ(Scheduled("contestEnding")[0].fireTime, LocalAt(9, 13));
  EXPECT_EQ(Scheduled("contestStarting")[0].fireTime, LocalAt(10, 13));

  // Two hours from 01:30 standard time is 04:30 summer time.
  engine::Clock::SetFixed(sys_days{year{2026} / 3 / 8} + 6h + 30min);
  KxNotificationManager::ScheduleLocalNotifications();
  ASSERT_EQ(Scheduled("HourlyBonus").size(), 1u);
  // The clock stands at 06:30 UTC and the delay ends at 08:30 UTC, which reads 04:30 at -4 hours.
  // Adding two hours to the local 01:30 would give 03:30, a time that day skips.
  EXPECT_EQ(Scheduled("HourlyBonus")[0].fireTime, *DateTime::FromParts(2026, 3, 8, 4, 30, 0, 0, DateTimeKind::Local));
}

TEST_F(KxNotificationManagerTest, AQuoteInAContestIdKeepsThePayloadReadable) {
  // Unescaped, the quote would close the identifier early and add a second type member, and the
  // final backslash would swallow the closing quote.
  const std::string id = "cup\"} , \"type\" : \"x\\";
  ContestEndingAtLocal(6, 13, 30, id);
  KxNotificationManager::ScheduleLocalNotifications();
  const auto ending = Scheduled("contestEnding");
  ASSERT_EQ(ending.size(), 1u);
  EXPECT_EQ(ending[0].identifier, id);
  EXPECT_EQ(KxNotificationManager::Payload("contestEnding", "a\"b"),
            "{ \"type\" : \"contestEnding\" , \"identifier\" : \"a\\\"b\" }");
}

TEST_F(KxNotificationManagerTest, WithTheSettingOffARebuildCancelsAllAndSchedulesNothing) {
  KxNotificationManager::ScheduleLocalNotifications();
  ASSERT_FALSE(Scheduled().empty());
  AppSettings::SetLocalNotifications(false);
  EXPECT_TRUE(Scheduled().empty()) << "switching off cancels what was scheduled";
  KxNotificationManager::ScheduleLocalNotifications();
  KxNotificationManager::ScheduleForegroundPushNotification("Hi", "there");
  // The daily clock becomes known while the setting is off, so a daily part still waiting from the
  // first rebuild would show itself in the frames that follow.
  DailyBonusIn(3600);
  for (int frame = 0; frame < 3; ++frame) Step();
  EXPECT_TRUE(Scheduled().empty());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::StoredSettings::GetInt("APP_USE_NOTIFICATIONS", -1), 0);
  AppSettings::SetLocalNotifications(true);
  KxNotificationManager::ScheduleLocalNotifications();
  EXPECT_FALSE(Scheduled().empty());
}

TEST_F(KxNotificationManagerTest, AForegroundPushIsShownASecondLaterOnTheGeneralChannel) {
  KxNotificationManager::ScheduleForegroundPushNotification("Jackpot", "Come back");
  // No rebuild is called here: the push goes to the library by itself.
  const auto push = Scheduled("PushNotif");
  ASSERT_EQ(push.size(), 1u);
  EXPECT_EQ(push[0].identifier, "ForegroundPush");
  EXPECT_EQ(push[0].seconds, 1);
  EXPECT_EQ(push[0].title, "Jackpot");
  EXPECT_EQ(push[0].message, "Come back");
  EXPECT_EQ(push[0].channel, KxNotificationManager::GeneralChannelId());
}

TEST_F(KxNotificationManagerTest, TheThreeChannelsAreRegisteredAndTheRoutineEndsNextFrame) {
  bool ended = false;
  // The flag is passed as a parameter, not captured. Captures live in the lambda object, which is
  // gone after this statement while the routine still runs; parameters are kept in the routine's
  // own frame.
  engine::Engine::Instance().StartRoutine([](bool& done) -> engine::Routine {
    co_await KxNotificationManager::InitNotificationChannels();
    done = true;
  }(ended));
  const auto& channels = Library().Channels();
  // Checked before any frame has run, so the registration must happen before the routine's first
  // wait.
  ASSERT_EQ(channels.size(), 3u);
  EXPECT_EQ(channels[2].id, "com.orrindale.tresmonte.contest");
  EXPECT_EQ(channels[2].name, "Tournaments");
  EXPECT_EQ(channels[2].importance, platform::NotificationImportance::High);
  EXPECT_FALSE(channels[2].badge);
  EXPECT_TRUE(channels[1].vibration);
  EXPECT_EQ(channels[1].description, "Bonus Notifications");
  EXPECT_FALSE(ended);
  // The outer routine can set the flag only after the inner one has ended on a later frame.
  Step();
  Step();
  EXPECT_TRUE(ended);
}

}  // namespace
