#pragma once

// The local notifications of the app. No notification service is attached yet, so a reschedule
// only counts itself.
class KxNotificationManager {
public:
  // Cancels every scheduled local notification and schedules the current set again.
  static void ScheduleLocalNotifications();
  static int ScheduleCount();
  static void ResetForTests();
};
