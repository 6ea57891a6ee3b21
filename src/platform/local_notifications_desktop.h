#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/local_notifications.h"

namespace platform {

// The desktop's notification library. Notifications fall due on the engine's clock (local time);
// a due one is shown (its banner, and a log line) by DeliverDue, which the banner component calls
// every frame. With a store key, channels and notifications live in the stored settings under
// that key, so a later run can still name, cancel or open them; without one, in memory only.
// Main thread only.
class DesktopLocalNotifications : public LocalNotifications {
public:
  struct Entry {
    std::int32_t id = 0;
    LocalNotification notification;
    bool delivered = false;
  };

  // Reads what the store holds; notifications that fell due while the app was not running count
  // as shown (they would sit in the phone's tray) and get no banner now.
  explicit DesktopLocalNotifications(std::string storeKey = {});

  void RegisterChannel(const NotificationChannel& channel) override;
  std::int32_t Send(const LocalNotification& notification) override;
  void CancelAll() override;
  NotificationStatus Status(std::int32_t id) const override;
  void Cancel(std::int32_t id) override;
  std::optional<OpenedNotification> LastOpeningNotification() override;

  // Shows every scheduled notification whose time has come, earliest first, and returns them.
  // As on the phone, one on a channel never registered, or sent while notifications are not
  // permitted, is dropped unshown.
  std::vector<Entry> DeliverDue();
  // The player opened a shown notification: it leaves the shown ones, becomes the opening
  // notification and NotificationOpened is raised. False for an id that is not shown.
  bool Open(std::int32_t id);
  // The app was started from this notification: the next LastOpeningNotification answers it if
  // it has been shown by then (the clock a script sets counts), and nothing otherwise.
  void OpenAtLaunch(std::int32_t id);

  const std::vector<Entry>& Notifications() const { return notifications_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }

  // The library of the app: kept under "local_notifications", with its banner in the scene that
  // survives screen changes, and each notification it shows or opens also written to standard
  // error, which is all a run without a window shows of it.
  static DesktopLocalNotifications& InstallForApp();

private:
  void Note(const std::string& line) const;
  void Load();
  void Save() const;
  bool HasChannel(const std::string& id) const;
  std::int32_t NextId();

  std::string storeKey_;
  std::int32_t lastId_ = 0;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> notifications_;
  std::optional<OpenedNotification> opening_;
  std::optional<std::int32_t> launchId_;
  bool echo_ = false;
};

}  // namespace platform
