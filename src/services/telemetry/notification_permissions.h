#pragma once

#include <functional>

#include "engine/routine.h"

// The operating system's notification permission and the remote settings of its dialog.
class NotificationPermissions {
public:
  // The Enabled flag of remote JSON "notifications_dialog"; false when absent.
  static bool NotificationDialogEnabled();
  // Logs its start-up step, waits 1 s, then records the permission (this desktop grants it
  // without asking) and calls the callback.
  static engine::Routine RequestNotificationPermission(std::function<void()> callback = {});
  // With the permission granted, registers the channels and reschedules the local notifications.
  static engine::Routine InitialiseNotificationChannels(std::function<void()> callback = {});
};
