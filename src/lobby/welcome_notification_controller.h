#pragma once

// The first session's welcome: the notification-permission dialog where remote configuration
// asks for it first, then the welcome dialog. Main thread only.
class WelcomeNotificationController {
public:
  // Set when the welcome dialog closes; lives for the run.
  static inline bool UserWelcomed = false;

  static void OpenWelcome();
  // The welcome dialog, and the notification channels set up on a runner of their own.
  static void OpenWelcomeDialog();
  // How many welcome sequences were started (tests).
  static int OpenCount();
  static void ResetForTests();
};
