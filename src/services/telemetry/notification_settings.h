#pragma once

// The player's choice whether the app may schedule local notifications; on by default. The
// notification managers read it here, and the settings page writes it through AppSettings.
// Main thread only.
class NotificationSettings {
public:
  // Cached once read; the setter stores at once.
  static bool LocalNotifications();
  // Off cancels every notification already scheduled or shown.
  static void SetLocalNotifications(bool on);

  // Forgets the cached choice.
  static void ResetForTests();
};
