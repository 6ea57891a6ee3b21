#pragma once

// The local notification schedule. No reminders exist yet, so a reschedule is only counted.
class KxNotificationManager {
public:
  // Cancels and reschedules every local notification.
  static void ScheduleLocalNotifications();
  static int ScheduleCount();
  static void ResetForTests();
};
