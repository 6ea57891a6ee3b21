/*
 * Holds the notification library in use and creates the desktop one on first need. The opened
 * event stands apart from the library, so subscriptions outlast Install and ResetForTests.
 */
#include "platform/local_notifications.h"

#include "platform/local_notifications_desktop.h"

namespace platform {
namespace {

std::shared_ptr<LocalNotifications>& Installed() {
  static std::shared_ptr<LocalNotifications> library;
  return library;
}

}  // namespace

engine::Event<const OpenedNotification&>& LocalNotifications::NotificationOpened() {
  static engine::Event<const OpenedNotification&> opened;
  return opened;
}

LocalNotifications& LocalNotifications::Current() {
  if (!Installed()) Installed() = std::make_shared<DesktopLocalNotifications>();
  return *Installed();
}

// After a null install, the next Current creates a new desktop library.
void LocalNotifications::Install(std::shared_ptr<LocalNotifications> library) { Installed() = std::move(library); }

void LocalNotifications::ResetForTests() { Installed().reset(); }

}  // namespace platform
