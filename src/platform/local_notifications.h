#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/formats.h"

namespace platform {

// Importance levels of a notification channel, as the phone's platform numbers them.
enum class NotificationImportance : std::int32_t { Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool badge = false;
  bool vibration = false;
  bool lights = false;
  bool bypassDoNotDisturb = false;
  // 0 private.
  std::int32_t lockScreenVisibility = 0;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // A local date and time.
  engine::DateTime fireTime;
  std::string channelId;
  // Handed back when the player opens the app from the notification.
  std::string intentData;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

// A notification the player opened the app from.
struct OpenedNotification {
  std::int32_t id = 0;
  std::string title;
  std::string intentData;
};

// The phone's local-notification library: channels, scheduled and shown notifications of this app,
// and the notification the player last opened the app from. Main thread only.
class LocalNotifications {
public:
  virtual ~LocalNotifications() = default;

  // Registering an id again replaces the channel's settings.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns the notification's id, unique across runs.
  virtual std::int32_t Send(const LocalNotification& notification) = 0;
  // Every scheduled and every shown notification.
  virtual void CancelAll() = 0;
  virtual NotificationStatus Status(std::int32_t id) const = 0;
  // Scheduled or shown.
  virtual void Cancel(std::int32_t id) = 0;
  // The notification that opened the app since the last call, or none: each opening is answered
  // once, so a later resume does not report it again.
  virtual std::optional<OpenedNotification> LastOpeningNotification() = 0;

  // Raised when the player opens one of the app's notifications while the app runs; the app then
  // comes back as from the background, and LastOpeningNotification names it.
  static engine::Event<const OpenedNotification&>& NotificationOpened();

  // The library in use; a memory-only desktop library until one is installed.
  static LocalNotifications& Current();
  static void Install(std::shared_ptr<LocalNotifications> library);
  static void ResetForTests();
};

}  // namespace platform
