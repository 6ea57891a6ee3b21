#pragma once

#include <cstdint>
#include <string>

// A local notification the player opened the app from, as the notification library hands it over.
struct OpenedNotification {
  std::int32_t id = 0;
  std::string title;
  // The notification's intent data: our JSON record {"type", "identifier"}, or empty.
  std::string payload;
};

// Tells whether the app was opened from one of its local notifications: marks the session's
// origin and reports the opening to analytics. Each opening is reported once, however many
// starts and resumes check for it. Main thread only.
class LocalNotificationController {
public:
  static void OnColdStart();
  static void OnWarmStart();
  // The notification library's callback when the player opens one of its notifications. A cold
  // opening (the app started from it) waits for OnColdStart; a warm one (the app was running) is
  // reported at once.
  static void OnNotificationOpened(const OpenedNotification& notification, bool warm);
  static void ResetForTests();

private:
  static void CheckNotificationOpen(bool coldStartup);
};
