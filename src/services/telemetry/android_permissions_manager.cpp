/*
 * Puts a runtime-permission request to the platform and stores the answer as an integer before
 * handing it to the caller, so a callback that reads the stored value already finds the new one.
 */
#include "services/telemetry/android_permissions_manager.h"

#include "engine/stored_settings.h"
#include "platform/permission_service.h"

bool AndroidPermissionsManager::HasPermission(const std::string& permission) {
  return platform::PermissionService::Current().HasPermission(permission);
}

void AndroidPermissionsManager::RequestPermission(const std::string& permission, std::function<void(State)> callback) {
  // Nothing is stored on this path either: an entry left by an earlier denial stays as it was.
  if (HasPermission(permission)) return;
  platform::PermissionService::Current().Request(permission, [permission, callback = std::move(callback)](bool granted) {
    const State state = granted ? State::Granted : State::Denied;
    engine::StoredSettings::SetInt("permission_state_" + permission, static_cast<int>(state));
    if (callback) callback(state);
  });
}

const char* AndroidPermissionsManager::StateName(State state) {
  switch (state) {
    case State::Granted: return "Granted";
    case State::Denied: return "Denied";
    case State::Unset: return "Unset";
  }
  return "Unset";
}
