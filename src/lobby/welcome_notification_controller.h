#pragma once

// The first-session welcome sequence. Its dialogs have no templates yet: opening it is logged
// and counted.
class WelcomeNotificationController {
public:
  static void OpenWelcome();
  static int OpenCount();
  static void ResetForTests();
};
