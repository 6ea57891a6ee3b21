#pragma once

// The local notification schedule. No reminders exist yet, so a reschedule only clears it.
class KxNotificationManager {
public:
  // Cancels and reschedules every local notification.
  static void ScheduleLocalNotifications();
  static int ScheduleCount();
  static void ResetForTests();
};
