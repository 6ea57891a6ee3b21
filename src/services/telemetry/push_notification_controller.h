#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/telemetry/push_notification_service.h"

// Push messages, when the remote feature "firebase_messaging" was on at start-up. The legacy
// backend reads the token after its login. Main thread only.
class PushNotificationController {
public:
  using ForegroundDisplay = std::function<void(const std::string& title, const std::string& body)>;

  // Called once by start-up, after remote configuration is ready.
  static void Init();
  // Empty without a service or before the token has arrived.
  static const std::string& Token();
  static bool HasToken() { return !Token().empty(); }
  static NotificationServiceType ServiceType();

  // Called with the token when it arrives; nothing in the app sets it yet.
  static inline std::function<void(const std::string&)> OnTokenReceived;
  // How a message that arrives while the app runs is shown; unset, as the local-notification
  // schedule's foreground notification a second later.
  static void SetForegroundDisplay(ForegroundDisplay display);

  static std::shared_ptr<IPushNotificationService> Service();
  static void ResetForTests();
};
