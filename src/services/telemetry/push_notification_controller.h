#pragma once

// Push messages. No push-message service exists on this machine, so Init only notes that the
// remote feature asked for one.
class PushNotificationController {
public:
  // When the remote feature "firebase_messaging" is on, creates and initialises the service.
  static void Init();
  static bool Initialised();
  static void ResetForTests();
};
