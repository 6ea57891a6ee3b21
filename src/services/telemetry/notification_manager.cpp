/*
 * Keeps the ids of sent notifications in memory and, through SaveSchedule, as a small JSON record
 * in the stored settings. Start reads that record back and cancels what it names. ScheduleAndroid
 * sends and adds to the list in memory, so a later run knows an id only if SaveSchedule ran after
 * it. ScheduleNotification just adds to the queue and sends nothing.
 */
#include "services/telemetry/notification_manager.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/formats.h"
#include "engine/stored_settings.h"
#include "platform/local_notifications.h"
#include "services/telemetry/notification_settings.h"
#include "engine/json_text.h"

namespace {

using Json = nlohmann::json;

// Used for both writing and reading. Under another name, records already stored would read as
// empty lists and their notifications would no longer be cancelled.
constexpr const char* kMember = "notificationIDs";

// The ids of a stored record, or none when the text is no such record.
std::optional<std::vector<std::int32_t>> ReadIds(const std::string& text) {
  const Json record = engine::JsonText::TryParse(text);
  if (!record.is_object()) return std::nullopt;
  std::vector<std::int32_t> ids;
  const auto member = record.find(kMember);
  // A record without the member is a valid empty list. That differs from nullopt, which makes
  // LoadSchedule delete the stored text.
  if (member == record.end() || member->is_null()) return ids;
  if (!member->is_array()) return std::nullopt;
  for (const Json& id : *member) {
    // One bad element rejects the whole list; no partial list is returned.
    if (!id.is_number_integer()) return std::nullopt;
    // Read as 64 bits first so the range check sees the real value: 2147483648 is refused here,
    // where a direct read would have wrapped to a negative id.
    const auto value = id.get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    ids.push_back(static_cast<std::int32_t>(value));
  }
  return ids;
}

}  // namespace

void NotificationManager::Awake() { instance_ = this; }

void NotificationManager::OnDestroy() {
  // A newer instance may have taken over in its Awake; destroying the older one must not clear it.
  if (instance_ == this) instance_ = nullptr;
}

void NotificationManager::Start() {
  // Loading comes first, since cancelling works on this list. It also happens with the setting
  // off; only the channel registration depends on the setting.
  notificationIDs = LoadSchedule();
  CancelScheduledNotifications();
  if (NotificationSettings::LocalNotifications()) StartRoutine(RequestAuthorization(), "RequestAuthorization");
}

engine::Routine NotificationManager::RequestAuthorization() {
  platform::NotificationChannel channel;
  channel.id = ChannelId;
  channel.name = "Default Channel";
  channel.description = "Generic notifications";
  channel.importance = platform::NotificationImportance::Default;
  platform::LocalNotifications::Current().RegisterChannel(channel);
  co_await engine::NextFrame();
  co_await engine::NextFrame();
}

std::vector<std::int32_t> NotificationManager::LoadSchedule() {
  if (!engine::StoredSettings::HasKey(DATA_KEY)) return {};
  if (auto ids = ReadIds(engine::StoredSettings::GetString(DATA_KEY))) return *ids;
  // Deleted and saved at once, so the next start does not meet the same unusable text.
  engine::StoredSettings::DeleteKey(DATA_KEY);
  engine::StoredSettings::Save();
  return {};
}

void NotificationManager::SaveSchedule() {
  // Ids 3 and 7 are stored as {"notificationIDs":[3,7]}.
  engine::StoredSettings::SetString(DATA_KEY, Json{{kMember, notificationIDs}}.dump());
  engine::StoredSettings::Save();
}

void NotificationManager::ScheduleAndroid(const NotificationData* data) {
  // The player's notification setting holds here too.
  if (!data || !NotificationSettings::LocalNotifications()) return;
  platform::LocalNotification notification;
  notification.title = data->heading;
  notification.text = data->message;
  notification.smallIcon = "iconsmall";
  notification.largeIcon = "iconlarge";
  // The delay counts from the local time now: at 11:00, a delay of 2 hours and 30 minutes gives
  // 13:30.
  notification.fireTime =
      engine::DateTime::FromSystemTime(engine::Clock::LocalNow()).SpecifyKind(engine::DateTimeKind::Local) +
      engine::TimeSpan::FromParts(data->days, data->hours, data->minutes, data->seconds);
  notification.channelId = SendChannelId;
  notificationIDs.push_back(platform::LocalNotifications::Current().Send(notification));
}

void NotificationManager::CancelNotification(std::int32_t id) { CancelAndroid(id); }

void NotificationManager::CancelAndroid(std::int32_t id) {
  platform::LocalNotifications& library = platform::LocalNotifications::Current();
  const platform::NotificationStatus status = library.Status(id);
  // An id in any other state is left alone, for example one the library does not know.
  if (status == platform::NotificationStatus::Scheduled || status == platform::NotificationStatus::Delivered)
    library.Cancel(id);
}

void NotificationManager::ScheduleNotification(const std::string& heading, const std::string& message,
                                               std::int32_t days, std::int32_t hours, std::int32_t minutes,
                                               std::int32_t seconds) {
  notificationDatas.emplace_back(heading, message, days, hours, minutes, seconds);
}

void NotificationManager::CancelScheduledNotifications() {
  for (const std::int32_t id : notificationIDs) CancelNotification(id);
}
