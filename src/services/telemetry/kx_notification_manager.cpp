/*
 * Rebuilds the set of local reminders: re-engagement, hourly and daily bonus, and tournament.
 * ScheduleLocalNotifications clears the old set, then each group works out its texts and times;
 * remote configuration, when present, replaces the built-in texts of the re-engagement and bonus
 * groups. All groups end in the ScheduleLocalNotification overload that takes seconds, which
 * checks the player's setting, builds the payload and sends. The shared state holds the bonus
 * clocks, which ConnectBonusClocks must supply before a bonus reminder can be scheduled, and the
 * rebuild number that retires older waits for the daily clock.
 */
#include "services/telemetry/kx_notification_manager.h"

#include <chrono>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/parse_number.h"
#include "engine/stored_settings.h"
#include "platform/local_notifications.h"
#include "services/gameserver/contest_controller.h"
#include "services/telemetry/notification_settings.h"
#include "services/telemetry/remote_config_manager.h"
#include "shell/app_constants.h"
#include "shell/coroutiner.h"
#include "shell/log_manager.h"
#include "engine/json_text.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kLargeIcon = "icon_large";
constexpr const char* kSmallIcon = "icon_small";
constexpr const char* kDollarIcon = "icon_small_dollar";

struct State {
  // Counts calls to ScheduleLocalNotifications, including those that stop early because the player
  // switched reminders off.
  int schedules = 0;
  // Each rebuild's number; a daily reminder still waiting from an older rebuild schedules nothing.
  int rebuild = 0;
  KxNotificationManager::BonusClocks clocks;
};

State& Shared() {
  static State state;
  return state;
}

std::string ChannelId(const char* suffix) { return ApplicationInfo::BundleId + suffix; }

// A member as text: empty when absent or null; other kinds as their JSON text.
std::string TextOf(const Json& record, const char* member) {
  const auto it = record.find(member);
  if (it == record.end() || it->is_null()) return {};
  // A string comes back without quotes and a number 5 as "5". The replace handler keeps dump from
  // throwing on invalid UTF-8.
  return it->is_string() ? it->get<std::string>() : it->dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A member as a 32-bit whole number: 0 when absent, none when it cannot be read as one.
std::optional<std::int32_t> WholeOf(const Json& record, const char* member) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const auto it = record.find(member);
  if (it == record.end() || it->is_null()) return 0;
  // Tested before is_number_integer, which is also true for unsigned values. Reading as uint64
  // keeps a huge number from turning negative: 3000000000 is above kMax and gives none.
  if (it->is_number_unsigned()) {
    const auto value = it->get<std::uint64_t>();
    return value <= static_cast<std::uint64_t>(kMax) ? std::optional(static_cast<std::int32_t>(value)) : std::nullopt;
  }
  if (it->is_number_integer()) {
    const auto value = it->get<std::int64_t>();
    return value >= kMin && value <= kMax ? std::optional(static_cast<std::int32_t>(value)) : std::nullopt;
  }
  if (it->is_number_float()) {
    const double value = it->get<double>();
    if (value != static_cast<double>(static_cast<std::int64_t>(value)) || value < kMin || value > kMax) return std::nullopt;
    return static_cast<std::int32_t>(value);
  }
  // A number written as a string is accepted too, as far as ParseNumber can read it.
  if (it->is_string()) return engine::ParseNumber<std::int32_t>(it->get<std::string>());
  return std::nullopt;
}

// The JSON text of a value, quoted and escaped; bad UTF-8 (game-server data) becomes U+FFFD.
std::string Quoted(const std::string& value) { return Json(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

// Holds references to the texts, not copies, so it is meant for use within one scheduling call.
struct BuiltIn {
  std::int32_t delay;
  const std::string& title;
  const std::string& message;
};

// Remote text replaces the four built-in reminders as a whole. Once it is not empty, a list that
// is broken, empty or full of skipped entries does not bring them back.
void ScheduleReengagement() {
  const std::string remote = RemoteConfigManager::GetString("local_notifications_reengagement");
  const std::string& general = KxNotificationManager::GeneralChannelId();
  if (remote.empty()) {
    const BuiltIn builtIns[] = {
        {AppConstants::FirstDefaultNotificationTime(), AppConstants::FirstBonusNotificationTitle(),
         AppConstants::FirstBonusNotificationMessage()},
        {AppConstants::SecondDefaultNotificationTime(), AppConstants::SecondBonusNotificationTitle(),
         AppConstants::SecondBonusNotificationMessage()},
        {AppConstants::ThirdDefaultNotificationTime(), AppConstants::ThirdBonusNotificationTitle(),
         AppConstants::ThirdBonusNotificationMessage()},
        {AppConstants::FourthDefaultNotificationTime(), AppConstants::FourthBonusNotificationTitle(),
         AppConstants::FourthBonusNotificationMessage()},
    };
    for (const BuiltIn& reminder : builtIns)
      KxNotificationManager::ScheduleLocalNotification("Reengagement", std::to_string(reminder.delay), general,
                                                       reminder.delay, reminder.title, reminder.message, kSmallIcon);
    return;
  }
  const Json list = engine::JsonText::TryParse(remote);
  if (!list.is_array()) {
    LogManager::Log("error local_notifications_reengagement json");
    return;
  }
  for (const Json& element : list) {
    // A bad entry is skipped alone, so the rest of the list is still scheduled.
    if (!element.is_object()) continue;
    // A missing time reads as 0 and is logged and skipped by the check below; an unreadable one
    // gives none and is skipped without a log line.
    const auto time = WholeOf(element, "time");
    if (!time) continue;
    // A reminder due now or in the past would show at once, while the player is still here.
    if (*time <= 0) {
      LogManager::Log("local_notifications_reengagement: skipped a reminder at " + std::to_string(*time) + " seconds");
      continue;
    }
    // A time of 3600 gives the identifier "3600Remote", which tells the payload apart from that of
    // a built-in reminder with the same delay, "3600".
    KxNotificationManager::ScheduleLocalNotification("Reengagement", std::to_string(*time) + "Remote", general, *time,
                                                     TextOf(element, "title"), TextOf(element, "message"),
                                                     TextOf(element, "android_small_icon"));
  }
}

// The interval serves only as the identifier in the payload; the delay comes from the clock's
// remaining time.
struct BonusReminder {
  const char* name;  // for the log line
  const char* remoteKey;
  const char* type;
  std::int32_t interval;
  const std::string& title;
  const std::string& message;
};

void ProcessRemoteConfigNotfication(const std::string& text, const std::string& type, const std::string& identifier,
                                    std::int32_t seconds) {
  const Json record = engine::JsonText::TryParse(text);
  if (!record.is_object()) {
    LogManager::Log("error ProcessRemoteConfigNotfication json");
    return;
  }
  // An empty object {} schedules nothing and logs no error, and the built-in text is not used in
  // its place.
  if (record.empty()) return;
  KxNotificationManager::ScheduleLocalNotification(type, identifier, KxNotificationManager::BonusesChannelId(), seconds,
                                                   TextOf(record, "title"), TextOf(record, "message"),
                                                   TextOf(record, "android_small_icon"));
}

void ScheduleBonus(const BonusReminder& reminder, bool ready, std::chrono::seconds remaining) {
  // A bonus that can be collected now needs no reminder.
  if (ready) return;
  // Checked before the narrowing cast below, so the cast keeps the value. Zero passes; a negative
  // time does not.
  if (remaining.count() < 0 || remaining.count() > std::numeric_limits<std::int32_t>::max()) return;
  const auto seconds = static_cast<std::int32_t>(remaining.count());
  LogManager::Log(fmt::format("Schedule {} bonus in {} seconds", reminder.name, seconds));
  const std::string identifier = std::to_string(reminder.interval);
  const std::string remote = RemoteConfigManager::GetString(reminder.remoteKey);
  // The remote record changes the texts, the icon and the identifier's suffix, but not the delay,
  // which is still the clock's.
  if (!remote.empty()) {
    ProcessRemoteConfigNotfication(remote, reminder.type, identifier + "Remote", seconds);
    return;
  }
  KxNotificationManager::ScheduleLocalNotification(reminder.type, identifier, KxNotificationManager::BonusesChannelId(),
                                                   seconds, reminder.title, reminder.message, kDollarIcon);
}

// Both functions are needed, because calling an empty std::function throws std::bad_function_call.
bool IsConnected(const KxNotificationManager::BonusClock& clock) { return clock.isReady && clock.timeRemaining; }

// Reads the clock at once, unlike the daily bonus, which first waits until its clock is known.
void ScheduleHourlyBonus() {
  const KxNotificationManager::BonusClock& clock = Shared().clocks.hourly;
  if (!IsConnected(clock)) return;
  ScheduleBonus({"hourly", "local_notifications_hourly_bonus", "HourlyBonus", AppConstants::HourlyBonusInterval(),
                 AppConstants::HourlyBonusNotificationTitle(), AppConstants::HourlyBonusNotificationMessage()},
                clock.isReady(), clock.timeRemaining());
}

void ScheduleDailyBonus() {
  const KxNotificationManager::BonusClock& clock = Shared().clocks.daily;
  if (!IsConnected(clock)) return;
  ScheduleBonus({"daily", "local_notifications_daily_bonus", "DailyBonus", AppConstants::DailyBonusInterval(),
                 AppConstants::DailyBonusNotificationTitle(), AppConstants::DailyBonusNotificationMessage()},
                clock.isReady(), clock.timeRemaining());
}

// Waits for the daily bonus clock; a newer rebuild ends the wait and schedules its own.
engine::Routine ScheduleDailyBonusWhenKnown(int rebuild) {
  // The wait ends in three cases: a newer rebuild has started, no isDailyKnown function is
  // connected, or that function says yes. Without the first, an outdated wait could go on for as
  // long as the clock stays unknown.
  engine::Until known([rebuild] {
    // Looked up at every test instead of being captured, so clocks connected during the wait are
    // used.
    const auto& isKnown = Shared().clocks.isDailyKnown;
    return rebuild != Shared().rebuild || !isKnown || isKnown();
  });
  co_await known;
  // Tested again because an outdated rebuild also ends the wait; without this, the old and the new
  // routine could both schedule a daily reminder.
  if (rebuild == Shared().rebuild) ScheduleDailyBonus();
}

// Sets two reminders at 13:00 local time, one before the end and one for the next tournament. A
// moment already past is dropped by the overload that takes a local time, so no check is needed
// here.
void ScheduleTournament() {
  const auto& contest = ContestController::CurrentContest();
  if (!contest) return;
  // The offset at the end itself, which a change to or from summer time may make differ from today's.
  const engine::DateTime end = contest->endTime.ToLocalTime();
  // Date() drops the time of day, so adding days and then 13 hours gives a 13:00 reading whatever
  // the hour of the end.
  const engine::DateTime day = end.Date();
  const engine::TimeSpan oneOClock = engine::TimeSpan::FromHours(13);
  const std::string& channel = KxNotificationManager::ContestChannelId();
  // For a contest that ends on a Monday at 20:00, this falls on Sunday at 13:00.
  KxNotificationManager::ScheduleLocalNotification("contestEnding", contest->id, channel, day.AddDays(-1) + oneOClock,
                                                   "Tournament is ending soon!",
                                                   "The current tournament is ending soon", kDollarIcon);
  // An end at 09:00 gives 13:00 the same day; an end at 20:00 gives 13:00 the next day.
  KxNotificationManager::ScheduleLocalNotification(
      "contestStarting", contest->id, channel, (end.Hour() < 14 ? day : day.AddDays(1)) + oneOClock,
      "New tournament has started!", "Check your previous results and try you luck at this weeks tournament.",
      kDollarIcon);
}

// The alerts flag switches badge and vibration together; importance is High either way.
platform::NotificationChannel Channel(const std::string& id, const char* name, const char* description, bool alerts) {
  platform::NotificationChannel channel;
  channel.id = id;
  channel.name = name;
  channel.description = description;
  channel.importance = platform::NotificationImportance::High;
  channel.badge = alerts;
  channel.vibration = alerts;
  return channel;
}

}  // namespace

const std::string& KxNotificationManager::GeneralChannelId() {
  // Built at the first call and kept, so the returned reference stays valid and later calls give
  // the same text. The other two channel ids work alike.
  static const std::string id = ChannelId(".general");
  return id;
}

const std::string& KxNotificationManager::BonusesChannelId() {
  static const std::string id = ChannelId(".bonuses");
  return id;
}

const std::string& KxNotificationManager::ContestChannelId() {
  static const std::string id = ChannelId(".contest");
  return id;
}

void KxNotificationManager::ScheduleLocalNotifications() {
  State& state = Shared();
  ++state.schedules;
  // Raised before the setting is checked, so a daily wait from an earlier rebuild is retired even
  // when reminders are now off.
  const int rebuild = ++state.rebuild;
  // One transaction: a killed process keeps the old set or the new one, not half of each.
  const engine::StoredSettings::Transaction transaction;
  // Runs before the setting is checked: a player who switches reminders off must also lose those
  // already scheduled.
  ClearAllNotifications();
  if (!NotificationSettings::LocalNotifications()) return;
  ScheduleReengagement();
  ScheduleHourlyBonus();
  // If the daily clock is not known yet, the routine goes on after this function has returned, and
  // its reminder is then sent outside the transaction.
  Coroutiner::StartCoroutine(ScheduleDailyBonusWhenKnown(rebuild));
  ScheduleTournament();
}

engine::Routine KxNotificationManager::InitNotificationChannels() {
  // The ids must be the ones the schedulers pass, so both sides take them from the same functions.
  platform::LocalNotifications& library = platform::LocalNotifications::Current();
  library.RegisterChannel(Channel(GeneralChannelId(), "General", "General Game Notifications", true));
  library.RegisterChannel(Channel(BonusesChannelId(), "Bonuses", "Bonus Notifications", true));
  library.RegisterChannel(Channel(ContestChannelId(), "Tournaments", "Tournament Notifications", false));
  co_await engine::NextFrame();
}

void KxNotificationManager::ClearAllNotifications() { platform::LocalNotifications::Current().CancelAll(); }

void KxNotificationManager::ScheduleForegroundPushNotification(const std::string& title, const std::string& body) {
  // The literal 1 picks the overload that takes seconds. Type and identifier are fixed, so the
  // payload does not tell one push from another.
  ScheduleLocalNotification("PushNotif", "ForegroundPush", GeneralChannelId(), 1, title, body, kSmallIcon);
}

// Every reminder passes through here. The delay is not checked, so callers filter it first: the
// remote list skips times of 0 or less, and ScheduleBonus refuses negative ones.
void KxNotificationManager::ScheduleLocalNotification(const std::string& type, const std::string& identifier,
                                                      const std::string& channel, std::int32_t seconds,
                                                      const std::string& title, const std::string& message,
                                                      const std::string& smallIcon) {
  // The player's choice holds for every kind, a reminder that was waiting included.
  if (!NotificationSettings::LocalNotifications()) return;
  platform::LocalNotification notification;
  notification.title = title;
  notification.text = message;
  notification.smallIcon = smallIcon;
  notification.largeIcon = kLargeIcon;
  // The local reading of the moment the delay ends, which a change to or from summer time on the way
  // moves off the reading now plus the delay.
  notification.fireTime = engine::DateTime::UtcNow().AddSeconds(seconds).ToLocalTime();
  notification.channelId = channel;
  // Type and identifier travel with the notification as JSON text.
  notification.intentData = Payload(type, identifier);
  platform::LocalNotifications::Current().Send(notification);
}

// Turns a local clock time into a delay and passes it to the overload above.
void KxNotificationManager::ScheduleLocalNotification(const std::string& type, const std::string& identifier,
                                                      const std::string& channel, const engine::DateTime& localTime,
                                                      const std::string& title, const std::string& message,
                                                      const std::string& smallIcon) {
  // Subtracted in UTC, so the delay is real elapsed time even when the local clock is moved in
  // between.
  const engine::TimeSpan delay = localTime.ToUniversalTime() - engine::DateTime::UtcNow();
  // Whole seconds, cut toward zero: a moment less than one second ahead gives 0 and is dropped
  // with the past ones below.
  const std::int64_t seconds = delay.ticks / engine::TimeSpan::TicksPerSecond;
  if (seconds <= 0 || seconds > std::numeric_limits<std::int32_t>::max()) return;
  // The range check above makes this cast lossless, and the cast selects the overload that takes
  // seconds.
  ScheduleLocalNotification(type, identifier, channel, static_cast<std::int32_t>(seconds), title, message, smallIcon);
}

// The frame is written by hand with fixed spacing and only the values are escaped: "HourlyBonus"
// and "3600" give { "type" : "HourlyBonus" , "identifier" : "3600" }.
std::string KxNotificationManager::Payload(const std::string& type, const std::string& identifier) {
  return "{ \"type\" : " + Quoted(type) + " , \"identifier\" : " + Quoted(identifier) + " }";
}

int KxNotificationManager::ScheduleCount() { return Shared().schedules; }

// Replaces all the clocks at once but reschedules nothing: the hourly reminder picks up new clocks
// at the next rebuild, while a daily wait in progress reads them at its next test.
void KxNotificationManager::ConnectBonusClocks(BonusClocks clocks) { Shared().clocks = std::move(clocks); }

// Disconnects the clocks as well as clearing the counters, so a test that wants bonus reminders
// must connect its own again.
void KxNotificationManager::ResetForTests() { Shared() = State{}; }
