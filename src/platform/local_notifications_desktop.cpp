/*
 * Plays the phone's notification library on the desktop. Channels and notifications live in two
 * lists, which every change writes out as one JSON record when the library has a store key. A
 * notification starts as scheduled, is marked delivered once due, and leaves the list when opened
 * or cancelled. An opening, whether by a click or at launch, is parked in opening_ until
 * LastOpeningNotification hands it out.
 */
#include "platform/local_notifications_desktop.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "platform/local_notifications_banner.h"
#include "platform/permission_service.h"
#include "engine/json_text.h"

namespace platform {
namespace {

using Json = nlohmann::json;

constexpr const char* kAppStoreKey = "local_notifications";

// Marked as local time, the same kind EntryFrom gives stored fire times, so the two can be
// compared.
engine::DateTime LocalNow() {
  return engine::DateTime::FromSystemTime(engine::Clock::LocalNow()).SpecifyKind(engine::DateTimeKind::Local);
}

Json ChannelJson(const NotificationChannel& channel) {
  return {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"importance", static_cast<std::int32_t>(channel.importance)},
          {"badge", channel.badge},
          {"vibration", channel.vibration},
          {"lights", channel.lights},
          {"bypassDoNotDisturb", channel.bypassDoNotDisturb},
          {"lockScreenVisibility", channel.lockScreenVisibility}};
}

NotificationChannel ChannelFrom(const Json& json) {
  NotificationChannel channel;
  // The id is required: without it at() throws, and Load then discards both lists. The fields
  // below fall back to defaults when absent.
  channel.id = json.at("id").get<std::string>();
  channel.name = json.value("name", std::string());
  channel.description = json.value("description", std::string());
  channel.importance = static_cast<NotificationImportance>(json.value("importance", 3));
  channel.badge = json.value("badge", false);
  channel.vibration = json.value("vibration", false);
  channel.lights = json.value("lights", false);
  channel.bypassDoNotDisturb = json.value("bypassDoNotDisturb", false);
  channel.lockScreenVisibility = json.value("lockScreenVisibility", 0);
  return channel;
}

Json EntryJson(const DesktopLocalNotifications::Entry& entry) {
  const LocalNotification& n = entry.notification;
  return {{"id", entry.id},           {"title", n.title},         {"text", n.text},
          {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}, {"fireTicks", n.fireTime.Ticks()},
          {"channel", n.channelId},   {"data", n.intentData},     {"delivered", entry.delivered}};
}

DesktopLocalNotifications::Entry EntryFrom(const Json& json) {
  DesktopLocalNotifications::Entry entry;
  entry.id = json.at("id").get<std::int32_t>();
  LocalNotification& n = entry.notification;
  n.title = json.value("title", std::string());
  n.text = json.value("text", std::string());
  n.smallIcon = json.value("smallIcon", std::string());
  n.largeIcon = json.value("largeIcon", std::string());
  // Ticks carry no kind, so Local is put back here. A missing fire time throws, as a missing id
  // does.
  n.fireTime = engine::DateTime::FromTicks(json.at("fireTicks").get<std::int64_t>(), engine::DateTimeKind::Local);
  n.channelId = json.value("channel", std::string());
  n.intentData = json.value("data", std::string());
  entry.delivered = json.value("delivered", false);
  return entry;
}

}  // namespace

DesktopLocalNotifications::DesktopLocalNotifications(std::string storeKey) : storeKey_(std::move(storeKey)) {
  Load();
  // Whatever fell due while the app was away was shown then.
  const engine::DateTime now = LocalNow();
  bool changed = false;
  for (Entry& entry : notifications_) {
    // Permission and channel are not asked here, unlike in DeliverDue. With a fire time of 11:00
    // and a start at 12:00, the entry becomes delivered at once and DeliverDue never returns it.
    if (entry.delivered || entry.notification.fireTime > now) continue;
    entry.delivered = true;
    changed = true;
  }
  if (changed) Save();
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  const auto same = std::find_if(channels_.begin(), channels_.end(),
                                 [&channel](const NotificationChannel& known) { return known.id == channel.id; });
  if (same != channels_.end())
    *same = channel;
  else
    channels_.push_back(channel);
  Save();
}

std::int32_t DesktopLocalNotifications::Send(const LocalNotification& notification) {
  const std::int32_t id = NextId();
  notifications_.push_back(Entry{id, notification, false});
  // This also stores the counter NextId advanced, so the next run carries on from it.
  Save();
  return id;
}

void DesktopLocalNotifications::CancelAll() {
  if (notifications_.empty()) return;
  notifications_.clear();
  Save();
}

NotificationStatus DesktopLocalNotifications::Status(std::int32_t id) const {
  for (const Entry& entry : notifications_)
    if (entry.id == id) return entry.delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
  // Cancelled, opened and dropped notifications have left the list, so they read as Unknown too.
  return NotificationStatus::Unknown;
}

void DesktopLocalNotifications::Cancel(std::int32_t id) {
  const auto removed = std::erase_if(notifications_, [id](const Entry& entry) { return entry.id == id; });
  if (removed > 0) Save();
}

std::optional<OpenedNotification> DesktopLocalNotifications::LastOpeningNotification() {
  // The launch id is taken out on the first call, so it is tried once even if its notification
  // turns out not to be showable.
  if (const auto launch = std::exchange(launchId_, std::nullopt)) {
    const auto entry = std::find_if(notifications_.begin(), notifications_.end(),
                                    [id = *launch](const Entry& e) { return e.id == id; });
    // Shown by now, counting the time that passed since the run began.
    if (entry != notifications_.end() && !entry->delivered && entry->notification.fireTime <= LocalNow())
      entry->delivered = true;
    if (entry == notifications_.end() || !entry->delivered) {
      engine::Log::Warning("Notification " + std::to_string(*launch) + " has not been shown: the app starts as usual");
    } else {
      // Copied before the erase below, which invalidates entry. A launch opening replaces one that
      // Open left waiting.
      opening_ = OpenedNotification{entry->id, entry->notification.title, entry->notification.intentData};
      Note("Notification " + std::to_string(entry->id) + " opened the app");
      notifications_.erase(entry);
      Save();
    }
  }
  // Handing out the opening empties it, so a second call returns none.
  return std::exchange(opening_, std::nullopt);
}

std::vector<DesktopLocalNotifications::Entry> DesktopLocalNotifications::DeliverDue() {
  std::vector<Entry> shown;
  const engine::DateTime now = LocalNow();
  // These point into notifications_, so nothing may be added or removed until the loop below is
  // done.
  std::vector<Entry*> due;
  for (Entry& entry : notifications_)
    if (!entry.delivered && entry.notification.fireTime <= now) due.push_back(&entry);
  // Runs every frame from the banner, so a frame with nothing due costs no sort, permission query
  // or save.
  if (due.empty()) return shown;
  // Equal fire times keep the order of sending. If A for 12:05 was sent before B for 12:01 and
  // both are due, the result is B, then A.
  std::stable_sort(due.begin(), due.end(),
                   [](const Entry* a, const Entry* b) { return a->notification.fireTime < b->notification.fireTime; });
  const bool permitted = PermissionService::Current().HasPermission(PermissionService::PostNotifications);
  std::vector<std::int32_t> dropped;
  for (Entry* entry : due) {
    const std::string name = "Notification " + std::to_string(entry->id);
    if (!permitted || !HasChannel(entry->notification.channelId)) {
      engine::Log::Info(name + " not shown: " +
                        (permitted ? "no channel \"" + entry->notification.channelId + "\"" : "notifications are not permitted"));
      // Dropped for good: a permission granted or a channel registered later does not bring it
      // back. Only the id is noted, since erasing now would break the pointers in due.
      dropped.push_back(entry->id);
      continue;
    }
    entry->delivered = true;
    Note(name + " shown: " + entry->notification.title + " - " + entry->notification.text);
    // Copied after the mark, so the caller's entry says delivered and does not depend on the list.
    shown.push_back(*entry);
  }
  std::erase_if(notifications_, [&dropped](const Entry& entry) {
    return std::find(dropped.begin(), dropped.end(), entry.id) != dropped.end();
  });
  Save();
  return shown;
}

// Takes only a notification already delivered; a scheduled or unknown id gives false and changes
// nothing.
bool DesktopLocalNotifications::Open(std::int32_t id) {
  const auto entry = std::find_if(notifications_.begin(), notifications_.end(),
                                  [id](const Entry& e) { return e.id == id && e.delivered; });
  if (entry == notifications_.end()) return false;
  const OpenedNotification opened{entry->id, entry->notification.title, entry->notification.intentData};
  notifications_.erase(entry);
  Save();
  // Set before the event is raised, so a listener that calls LastOpeningNotification gets this
  // opening.
  opening_ = opened;
  Note("Notification " + std::to_string(id) + " opened");
  NotificationOpened().Raise(opened);
  return true;
}

// Nothing is checked yet: LastOpeningNotification decides whether the notification could have been
// shown.
void DesktopLocalNotifications::OpenAtLaunch(std::int32_t id) { launchId_ = id; }

DesktopLocalNotifications& DesktopLocalNotifications::InstallForApp() {
  auto library = std::make_shared<DesktopLocalNotifications>(kAppStoreKey);
  // Taken before the pointer is moved away. The installed slot then owns the library, so the
  // reference lasts until another is installed or the slot is reset.
  DesktopLocalNotifications& installed = *library;
  installed.echo_ = true;
  Install(std::move(library));
  // The persistent scene holds the banner, whose Update is what calls DeliverDue.
  NotificationBanner::AddTo(engine::Engine::Instance().PersistentScene());
  return installed;
}

void DesktopLocalNotifications::Note(const std::string& line) const {
  engine::Log::Info(line);
  if (echo_) std::fprintf(stderr, "[notification] %s\n", line.c_str());
}

void DesktopLocalNotifications::Load() {
  // Without a store key the library lives in memory only; Save makes the same check.
  if (storeKey_.empty() || !engine::StoredSettings::HasKey(storeKey_)) return;
  const std::string text = engine::StoredSettings::GetString(storeKey_);
  try {
    const Json json = engine::JsonText::Parse(text);
    // Read ahead of the lists and not reset on failure, so even when an entry proves unreadable
    // new ids continue after the old ones. Without a stored value the first id is 1.
    lastId_ = json.value("lastId", 0);
    for (const Json& channel : json.at("channels")) channels_.push_back(ChannelFrom(channel));
    for (const Json& entry : json.at("notifications")) notifications_.push_back(EntryFrom(entry));
  } catch (const Json::exception& error) {
    // The record is rebuilt at the next schedule; the unreadable text stays until then.
    engine::Log::Error(std::string("Stored notifications unreadable, none kept: ") + error.what());
    // The failure may come halfway: a bad second entry would otherwise leave the first one and all
    // channels behind.
    channels_.clear();
    notifications_.clear();
  }
}

void DesktopLocalNotifications::Save() const {
  if (storeKey_.empty()) return;
  Json json = {{"lastId", lastId_}, {"channels", Json::array()}, {"notifications", Json::array()}};
  for (const NotificationChannel& channel : channels_) json["channels"].push_back(ChannelJson(channel));
  for (const Entry& entry : notifications_) json["notifications"].push_back(EntryJson(entry));
  // The replace handler puts a substitute character where a text is not valid UTF-8; by default
  // dump would throw and the change would go unsaved.
  engine::StoredSettings::SetString(storeKey_, json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool DesktopLocalNotifications::HasChannel(const std::string& id) const {
  return std::any_of(channels_.begin(), channels_.end(), [&id](const NotificationChannel& c) { return c.id == id; });
}

std::int32_t DesktopLocalNotifications::NextId() {
  // Ids are never reused while a notification holds them, so an earlier run's list of ids
  // cancels only its own.
  do {
    // Wraps to 1 instead of overflowing and skips 0, which the banner uses for none. From
    // 2147483647, with 1 and 2 still held, the result is 3.
    lastId_ = lastId_ == std::numeric_limits<std::int32_t>::max() ? 1 : lastId_ + 1;
  } while (Status(lastId_) != NotificationStatus::Unknown);
  return lastId_;
}

}  // namespace platform
