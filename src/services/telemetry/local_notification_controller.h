#pragma once

#include "platform/local_notifications.h"

// Tells whether the app was opened from one of its local notifications: marks the session's
// origin and reports the opening to analytics. Each opening is reported once, however many
// starts and resumes check for it. Main thread only.
class LocalNotificationController {
public:
  static void OnColdStart();
  static void OnWarmStart();
  // Both ask the notification library which notification opened the app, unless one was handed
  // over here first. A cold opening (the app started from it) waits for OnColdStart; a warm one
  // (the app was running) is reported at once. The intent data is our JSON record
  // {"type", "identifier"}, or empty.
  static void OnNotificationOpened(const platform::OpenedNotification& notification, bool warm);
  static void ResetForTests();

private:
  static void CheckNotificationOpen(bool coldStartup);
};
