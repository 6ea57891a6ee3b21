#pragma once

#include <string>

// Tells whether the app was opened from one of its local notifications. The notification
// service hands the opening notification over through SetOpenedFromNotification.
class LocalNotificationController {
public:
  static void OnColdStart();
  static void OnWarmStart();
  // The notification that opened (or brought back) the app; consumed by the next check.
  static void SetOpenedFromNotification(const std::string& notificationId);
  static void ResetForTests();
};
