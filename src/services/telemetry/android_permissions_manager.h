#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The thin layer over the platform's runtime permissions; it remembers each answer under
// "permission_state_" + the permission's name. Main thread only.
class AndroidPermissionsManager {
public:
  enum class State : std::int32_t { Granted = 0, Denied = 1, Unset = 2 };

  static bool HasPermission(const std::string& permission);
  // Already granted: returns without calling back, so a caller that waits checks HasPermission
  // first. Otherwise shows the system request and calls back with the answer in a later frame.
  static void RequestPermission(const std::string& permission, std::function<void(State)> callback);
  static const char* StateName(State state);
};
