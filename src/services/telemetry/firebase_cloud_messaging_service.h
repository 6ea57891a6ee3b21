#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/cloud_messaging.h"
#include "services/telemetry/push_notification_service.h"

// Push messages through the cloud-messaging service. The service answers on its own thread;
// every answer and message is handed to the main thread before it touches anything, so the
// token and its event are main-thread state. The token itself is never logged.
class FirebaseCloudMessagingService : public IPushNotificationService,
                                      public std::enable_shared_from_this<FirebaseCloudMessagingService> {
public:
  // Shows a message that arrived while the app runs (title, body).
  using ForegroundDisplay = std::function<void(const std::string&, const std::string&)>;

  FirebaseCloudMessagingService(std::shared_ptr<platform::CloudMessaging> messaging, ForegroundDisplay display);

  engine::Event<const std::string&>& OnTokenReceived() override { return tokenReceived_; }
  // Listens for messages, and asks for the permission and the token once the remote-services
  // platform is available. Must be owned by a shared_ptr.
  void Init() override;
  const std::string& Token() const override { return token_; }
  NotificationServiceType ServiceType() const override { return NotificationServiceType::FirebaseCloudMessaging; }

  // Main thread.
  void SetToken(const std::string& token);
  void OnMessageReceived(const platform::CloudMessage& message);

private:
  void RequestPermissionAndToken();

  std::shared_ptr<platform::CloudMessaging> messaging_;
  ForegroundDisplay display_;
  std::string token_;
  engine::Event<const std::string&> tokenReceived_;
};
