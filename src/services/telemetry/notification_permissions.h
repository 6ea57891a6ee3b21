#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine.h"

// The operating system's notification permission and the remote settings of its dialog, from the
// remote "notifications_dialog" record. No re-ask is ever scheduled yet, so no permission request
// is waiting.
class NotificationPermissions {
public:
  // The record's Enabled flag; false when absent.
  static bool NotificationDialogEnabled();
  static std::int32_t NotificationDialogDisplayStage();
  static bool PermissionRequestWaiting();
  // Set by whoever shows the notification-permission dialog in this run; never stored.
  static inline bool PromptedThisSession = false;
  // Logs its start-up step, waits 1 s, then records the permission (this desktop grants it
  // without asking) and calls the callback.
  static engine::Routine RequestNotificationPermission(std::function<void()> callback = {});
  // With the permission granted, registers the channels and reschedules the local notifications.
  static engine::Routine InitialiseNotificationChannels(std::function<void()> callback = {});
};
