#pragma once

#include <cstdint>
#include <string>

#include "engine/event.h"

enum class NotificationServiceType : std::int32_t {
  FirebaseCloudMessaging = 0,
  ApplePushNotificationService = 1,
  AmazonDeviceMessaging = 2,
  None = 3,
};

// A push-message service: obtains the device's token so the legacy backend can address it.
class IPushNotificationService {
public:
  virtual ~IPushNotificationService() = default;

  // Raised on the main thread with the token once it arrives.
  virtual engine::Event<const std::string&>& OnTokenReceived() = 0;
  virtual void Init() = 0;
  // Empty until the token has arrived.
  virtual const std::string& Token() const = 0;
  virtual NotificationServiceType ServiceType() const = 0;
};
