/*
 * Removes its object at once when notifications are already permitted; otherwise a click asks for
 * the permission and a grant removes it.
 */
#include "lobby/request_notification_permission.h"

#include <memory>

#include "engine/scene_object.h"
#include "lobby/settings_binding.h"
#include "platform/permission_service.h"
#include "services/telemetry/android_permissions_manager.h"

void RequestNotificationPermission::Awake() {
  if (AndroidPermissionsManager::HasPermission(platform::PermissionService::PostNotifications)) {
    Object().Destroy();
    return;
  }
  click_ = settings_binding::BindButton(btn, [this] { Pressed(); });
}

void RequestNotificationPermission::Pressed() {
  std::weak_ptr<bool> alive = alive_;
  const auto answered = [this, alive](AndroidPermissionsManager::State answer) {
    // The alive test must come first: alive_ goes with the component, after which this dangles.
    // Any other answer leaves the button in place.
    if (!alive.expired() && answer == AndroidPermissionsManager::State::Granted) Object().Destroy();
  };
  AndroidPermissionsManager::RequestPermission(platform::PermissionService::PostNotifications, answered);
}
